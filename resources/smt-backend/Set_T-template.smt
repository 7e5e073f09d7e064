;; Finite sets of <T> (sort <Set_T>)
:extrasorts (<Set_T>)
:extrafuns ((emptySet_<Set_T> <Set_T>))
:extrafuns ((insert_<Set_T> <T> <Set_T> <Set_T>))
:extrafuns ((union_<Set_T> <Set_T> <Set_T> <Set_T>))
:extrafuns ((inter_<Set_T> <Set_T> <Set_T> <Set_T>))
:extrafuns ((setminus_<Set_T> <Set_T> <Set_T> <Set_T>))
:extrafuns ((card_<Set_T> <Set_T> Int))
:extrapreds ((in_<Set_T> <T> <Set_T>))
:extrapreds ((subset_<Set_T> <Set_T> <Set_T>))
;; witness_<Set_T> s t: an element of s but not t if there is one, else one of t but not s
:extrafuns ((witness_<Set_T> <Set_T> <Set_T> <T>))
;; The empty set has no members.
:assumption
(forall (?x <T>) (not (in_<Set_T> ?x emptySet_<Set_T>)))
;; An inserted element is a member.
:assumption
(forall (?x <T>) (?s <Set_T>) (in_<Set_T> ?x (insert_<Set_T> ?x ?s)))
;; The members of (insert y s) are y and the members of s.
:assumption
(forall (?x <T>) (?y <T>) (?s <Set_T>) (iff (in_<Set_T> ?x (insert_<Set_T> ?y ?s)) (or (= ?x ?y) (in_<Set_T> ?x ?s))))
;; An element of the union is in one of the two sets.
:assumption
(forall (?x <T>) (?s <Set_T>) (?t <Set_T>) (iff (in_<Set_T> ?x (union_<Set_T> ?s ?t)) (or (in_<Set_T> ?x ?s) (in_<Set_T> ?x ?t))))
;; An element of the intersection is in both sets.
:assumption
(forall (?x <T>) (?s <Set_T>) (?t <Set_T>) (iff (in_<Set_T> ?x (inter_<Set_T> ?s ?t)) (and (in_<Set_T> ?x ?s) (in_<Set_T> ?x ?t))))
;; An element of the difference is in the first set and not in the second.
:assumption
(forall (?x <T>) (?s <Set_T>) (?t <Set_T>) (iff (in_<Set_T> ?x (setminus_<Set_T> ?s ?t)) (and (in_<Set_T> ?x ?s) (not (in_<Set_T> ?x ?t)))))
;; Removing the common part of s and t from s removes t from s.
:assumption
(forall (?s <Set_T>) (?t <Set_T>) (= (setminus_<Set_T> ?s (inter_<Set_T> ?s ?t)) (setminus_<Set_T> ?s ?t)) :pat {(setminus_<Set_T> ?s (inter_<Set_T> ?s ?t))})
;; Every member of a subset is a member of the superset.
:assumption
(forall (?x <T>) (?s <Set_T>) (?t <Set_T>) (implies (and (subset_<Set_T> ?s ?t) (in_<Set_T> ?x ?s)) (in_<Set_T> ?x ?t)))
;; A set that is not a subset has a member outside the other set: the witness.
:assumption
(forall (?s <Set_T>) (?t <Set_T>) (or (subset_<Set_T> ?s ?t) (and (in_<Set_T> (witness_<Set_T> ?s ?t) ?s) (not (in_<Set_T> (witness_<Set_T> ?s ?t) ?t)))))
;; Extensionality: two different sets differ in the witness.
:assumption
(forall (?s <Set_T>) (?t <Set_T>) (or (= ?s ?t) (not (iff (in_<Set_T> (witness_<Set_T> ?s ?t) ?s) (in_<Set_T> (witness_<Set_T> ?s ?t) ?t)))))
;; Union and intersection are commutative.
:assumption
(forall (?s <Set_T>) (?t <Set_T>) (= (union_<Set_T> ?s ?t) (union_<Set_T> ?t ?s)))
:assumption
(forall (?s <Set_T>) (?t <Set_T>) (= (inter_<Set_T> ?s ?t) (inter_<Set_T> ?t ?s)))
;; Sets that are subsets of each other are equal.
:assumption
(forall (?s <Set_T>) (?t <Set_T>) (implies (and (subset_<Set_T> ?s ?t) (subset_<Set_T> ?t ?s)) (= ?s ?t)))
;; Every set is a subset of itself.
:assumption
(forall (?s <Set_T>) (subset_<Set_T> ?s ?s))
;; A cardinality is never negative.
:assumption
(forall (?s <Set_T>) (<= 0 (card_<Set_T> ?s)))
;; The empty set has cardinality 0, and it is the only such set.
:assumption
(= (card_<Set_T> emptySet_<Set_T>) 0)
:assumption
(forall (?s <Set_T>) (or (= ?s emptySet_<Set_T>) (and (<= 1 (card_<Set_T> ?s)) (in_<Set_T> (witness_<Set_T> ?s emptySet_<Set_T>) ?s))))
;; A set with a member is not empty.
:assumption
(forall (?x <T>) (?s <Set_T>) (implies (in_<Set_T> ?x ?s) (<= 1 (card_<Set_T> ?s))))
;; Inserting a member changes nothing; inserting a new element adds one to the cardinality.
:assumption
(forall (?x <T>) (?s <Set_T>) (implies (in_<Set_T> ?x ?s) (= (insert_<Set_T> ?x ?s) ?s)))
:assumption
(forall (?x <T>) (?s <Set_T>) (= (card_<Set_T> (insert_<Set_T> ?x ?s)) (ite (in_<Set_T> ?x ?s) (card_<Set_T> ?s) (+ (card_<Set_T> ?s) 1))))
;; Inclusion and exclusion: |s u t| + |s n t| = |s| + |t|.
:assumption
(forall (?s <Set_T>) (?t <Set_T>) (= (+ (card_<Set_T> (union_<Set_T> ?s ?t)) (card_<Set_T> (inter_<Set_T> ?s ?t))) (+ (card_<Set_T> ?s) (card_<Set_T> ?t))))
;; The difference and the intersection split the first set: |s \ t| + |s n t| = |s|.
:assumption
(forall (?s <Set_T>) (?t <Set_T>) (= (+ (card_<Set_T> (setminus_<Set_T> ?s ?t)) (card_<Set_T> (inter_<Set_T> ?s ?t))) (card_<Set_T> ?s)))
;; The intersection is no larger than the second operand.
:assumption
(forall (?s <Set_T>) (?t <Set_T>) (<= (card_<Set_T> (inter_<Set_T> ?s ?t)) (card_<Set_T> ?t)))
;; A subset is no larger than its superset, and a subset of the same size is the superset.
:assumption
(forall (?s <Set_T>) (?t <Set_T>) (implies (subset_<Set_T> ?s ?t) (<= (card_<Set_T> ?s) (card_<Set_T> ?t))))
:assumption
(forall (?s <Set_T>) (?t <Set_T>) (implies (and (subset_<Set_T> ?s ?t) (= (card_<Set_T> ?s) (card_<Set_T> ?t))) (= ?s ?t)))

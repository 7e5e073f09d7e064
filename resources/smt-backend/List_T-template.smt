;; Finite lists of <T> (sort <List_T>); head and tail of the empty list and
;; nth outside 0 .. length-1 are left unconstrained.
:extrasorts (<List_T>)
:extrafuns ((nil_<List_T> <List_T>))
:extrafuns ((cons_<List_T> <T> <List_T> <List_T>))
:extrafuns ((head_<List_T> <List_T> <T>))
:extrafuns ((tail_<List_T> <List_T> <List_T>))
:extrafuns ((append_<List_T> <List_T> <List_T> <List_T>))
:extrafuns ((length_<List_T> <List_T> Int))
:extrafuns ((nth_<List_T> Int <List_T> <T>))
;; witness_<List_T> k l: a position at which two different lists of equal length differ
:extrafuns ((witness_<List_T> <List_T> <List_T> Int))
;; A length is never negative; only the empty list has length 0.
:assumption
(forall (?l <List_T>) (<= 0 (length_<List_T> ?l)))
:assumption
(= (length_<List_T> nil_<List_T>) 0)
:assumption
(forall (?l <List_T>) (or (= ?l nil_<List_T>) (<= 1 (length_<List_T> ?l))))
;; cons adds one to the length.
:assumption
(forall (?x <T>) (?l <List_T>) (= (length_<List_T> (cons_<List_T> ?x ?l)) (+ (length_<List_T> ?l) 1)))
;; head and tail take a cons apart.
:assumption
(forall (?x <T>) (?l <List_T>) (= (head_<List_T> (cons_<List_T> ?x ?l)) ?x))
:assumption
(forall (?x <T>) (?l <List_T>) (= (tail_<List_T> (cons_<List_T> ?x ?l)) ?l))
;; A list that is not empty is the cons of its head and its tail.
:assumption
(forall (?l <List_T>) (or (= ?l nil_<List_T>) (= ?l (cons_<List_T> (head_<List_T> ?l) (tail_<List_T> ?l)))))
;; The length of a tail is one less, for a list that is not empty.
:assumption
(forall (?l <List_T>) (or (= ?l nil_<List_T>) (= (length_<List_T> (tail_<List_T> ?l)) (- (length_<List_T> ?l) 1))))
;; append by cases on the first list.
:assumption
(forall (?l <List_T>) (= (append_<List_T> nil_<List_T> ?l) ?l))
:assumption
(forall (?x <T>) (?l <List_T>) (?m <List_T>) (= (append_<List_T> (cons_<List_T> ?x ?l) ?m) (cons_<List_T> ?x (append_<List_T> ?l ?m))))
;; The empty list is a right unit of append, and append is associative.
:assumption
(forall (?l <List_T>) (= (append_<List_T> ?l nil_<List_T>) ?l))
:assumption
(forall (?l <List_T>) (?m <List_T>) (?n <List_T>) (= (append_<List_T> (append_<List_T> ?l ?m) ?n) (append_<List_T> ?l (append_<List_T> ?m ?n))))
;; The length of an append is the sum of the lengths.
:assumption
(forall (?l <List_T>) (?m <List_T>) (= (length_<List_T> (append_<List_T> ?l ?m)) (+ (length_<List_T> ?l) (length_<List_T> ?m))))
;; nth of a cons: position 0 is the new element, a later position is in the rest.
:assumption
(forall (?x <T>) (?l <List_T>) (= (nth_<List_T> 0 (cons_<List_T> ?x ?l)) ?x))
:assumption
(forall (?i Int) (?x <T>) (?l <List_T>) (implies (and (< 0 ?i) (<= ?i (length_<List_T> ?l))) (= (nth_<List_T> ?i (cons_<List_T> ?x ?l)) (nth_<List_T> (- ?i 1) ?l))))
;; The head of a list that is not empty is its element at position 0.
:assumption
(forall (?l <List_T>) (or (= ?l nil_<List_T>) (= (head_<List_T> ?l) (nth_<List_T> 0 ?l))))
;; nth of an append: a position in the first list, or one in the second list shifted by its length.
:assumption
(forall (?i Int) (?l <List_T>) (?m <List_T>) (implies (and (<= 0 ?i) (< ?i (length_<List_T> ?l))) (= (nth_<List_T> ?i (append_<List_T> ?l ?m)) (nth_<List_T> ?i ?l))))
:assumption
(forall (?i Int) (?l <List_T>) (?m <List_T>) (implies (and (<= (length_<List_T> ?l) ?i) (< ?i (+ (length_<List_T> ?l) (length_<List_T> ?m)))) (= (nth_<List_T> ?i (append_<List_T> ?l ?m)) (nth_<List_T> (- ?i (length_<List_T> ?l)) ?m))))
;; Extensionality: two different lists differ in length or at the witness position.
:assumption
(forall (?l <List_T>) (?m <List_T>) (or (= ?l ?m) (not (= (length_<List_T> ?l) (length_<List_T> ?m))) (and (<= 0 (witness_<List_T> ?l ?m)) (< (witness_<List_T> ?l ?m) (length_<List_T> ?l)) (not (= (nth_<List_T> (witness_<List_T> ?l ?m) ?l) (nth_<List_T> (witness_<List_T> ?l ?m) ?m))))) :pat {(length_<List_T> ?l) (length_<List_T> ?m)})

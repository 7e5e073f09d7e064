;; Positions and elements of lists of <T> (sorts <List_T>, Set_Int, <Set_T>)
:extrafuns ((inds_<List_T> <List_T> Set_Int))
:extrafuns ((elems_<List_T> <List_T> <Set_T>))
;; positionOf_<List_T> l x: a position of x in l, if x is an element of l
:extrafuns ((positionOf_<List_T> <List_T> <T> Int))
;; The positions of a list are 0 .. length-1.
:assumption
(forall (?l <List_T>) (?i Int) (iff (in_Set_Int ?i (inds_<List_T> ?l)) (and (<= 0 ?i) (< ?i (length_<List_T> ?l)))))
:assumption
(forall (?l <List_T>) (= (card_Set_Int (inds_<List_T> ?l)) (length_<List_T> ?l)))
;; The element at every position is an element of the list.
:assumption
(forall (?l <List_T>) (?i Int) (implies (and (<= 0 ?i) (< ?i (length_<List_T> ?l))) (in_<Set_T> (nth_<List_T> ?i ?l) (elems_<List_T> ?l))))
;; Every element of a list stands at some position.
:assumption
(forall (?l <List_T>) (?x <T>) (implies (in_<Set_T> ?x (elems_<List_T> ?l)) (and (<= 0 (positionOf_<List_T> ?l ?x)) (< (positionOf_<List_T> ?l ?x) (length_<List_T> ?l)) (= (nth_<List_T> (positionOf_<List_T> ?l ?x) ?l) ?x))))
;; elems and inds by cases on the list.
:assumption
(= (inds_<List_T> nil_<List_T>) emptySet_Set_Int)
:assumption
(= (elems_<List_T> nil_<List_T>) emptySet_<Set_T>)
:assumption
(forall (?x <T>) (?l <List_T>) (= (elems_<List_T> (cons_<List_T> ?x ?l)) (insert_<Set_T> ?x (elems_<List_T> ?l))))
:assumption
(forall (?l <List_T>) (?m <List_T>) (= (elems_<List_T> (append_<List_T> ?l ?m)) (union_<Set_T> (elems_<List_T> ?l) (elems_<List_T> ?m))))
;; A list has no more distinct elements than its length.
:assumption
(forall (?l <List_T>) (<= (card_<Set_T> (elems_<List_T> ?l)) (length_<List_T> ?l)))

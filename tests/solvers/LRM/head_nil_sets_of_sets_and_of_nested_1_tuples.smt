; head of nil of a list of sets of sets and of a list of sets of nested 1-tuples of sets:
; the two element sorts have the same rows, and the cvc5 target once gave both lists one
; head of nil, so it answered unsat.
(benchmark head_nil_sets_of_sets_and_of_nested_1_tuples
  :logic LRM
  :status sat
  :extrasorts ((U 0) (S (Set ((ind Tuple 1) ((ind Tuple 1) (Set U))))))
  :extrafuns ((c U))
  :assumption (in ((ind tuple 1) ((ind tuple 1) (insert c (as emptySet (Set U))))) (head (as nil (List S))))
  :formula (= (insert (as emptySet (Set U)) (as emptySet (Set (Set U)))) (head (as nil (List (Set (Set U)))))))

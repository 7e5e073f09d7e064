; nth past the end of nil, for a list of sets of sets of 1-tuples of pairs and one of sets
; of sets of 1-tuples of 1-tuples of pairs (the same rows): their sequences were one sort in
; the cvc5 target, with one nth outside, so it answered unsat.
(benchmark nth_outside_sets_of_sets_of_pairs
  :logic LRM
  :status sat
  :extrasorts ((U 0) (S (Set (Set ((ind Tuple 1) ((ind Tuple 2) U Int))))))
  :extrafuns ((c U))
  :assumption (= (nth 2 (as nil (List (Set (Set ((ind Tuple 1) ((ind Tuple 1) ((ind Tuple 2) U Int))))))))
                 (insert (insert ((ind tuple 1) ((ind tuple 1) ((ind tuple 2) c 2)))
                                 (as emptySet (Set ((ind Tuple 1) ((ind Tuple 1) ((ind Tuple 2) U Int))))))
                         (as emptySet (Set (Set ((ind Tuple 1) ((ind Tuple 1) ((ind Tuple 2) U Int))))))))
  :formula (= (nth 2 (as nil (List (Set (Set ((ind Tuple 1) ((ind Tuple 2) U Int))))))) (as emptySet S)))

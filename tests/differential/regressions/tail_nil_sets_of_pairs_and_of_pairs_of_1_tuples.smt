; tail of nil of lists of sets of pairs and of sets of pairs of 1-tuples, which have the
; same rows: the cvc5 target once gave both one tail of nil, so it answered unsat.
(benchmark tail_nil_sets_of_pairs_and_of_pairs_of_1_tuples
  :logic LRM
  :status sat
  :extrasorts ((P ((ind Tuple 2) Int Int)))
  :formula (and (= (cons (insert ((as (ind tuple 2) P) 0 2) (as emptySet (Set ((ind Tuple 2) Int Int)))) (as nil (List (Set P))))
                   (tail (as nil (List (Set ((ind Tuple 2) Int Int))))))
                (= (tail (as nil (List (Set ((ind Tuple 2) ((ind Tuple 1) Int) ((ind Tuple 1) Int))))))
                   (cons (as emptySet (Set ((ind Tuple 2) ((ind Tuple 1) Int) ((ind Tuple 1) Int))))
                         (as nil (List (Set ((ind Tuple 2) ((ind Tuple 1) Int) ((ind Tuple 1) Int)))))))))

; a declared constructor applied to two set sorts with the same rows: the cvc5 target once
; wrote both applications as one sort, whose carrier cannot have two elements and three.
(benchmark carrier_sets_of_pairs_of_1_tuples
  :logic FiniteRelationWithCard
  :status sat
  :extrasorts ((U 0) (Box 1) (S (Set ((ind Tuple 2) U ((ind Tuple 1) U)))))
  :extrafuns ((a (Box (Set ((ind Tuple 1) ((ind Tuple 2) U U))))) (b (Box (Set ((ind Tuple 1) ((ind Tuple 2) U U)))))
              (c (Box S)) (d (Box S)) (e (Box (Set ((ind Tuple 2) U ((ind Tuple 1) U))))))
  :assumption (distinct a b)
  :assumption (distinct c d e)
  :formula (forall ((x (Box (Set ((ind Tuple 1) ((ind Tuple 2) U U)))))) (or (= x a) (= x b))))

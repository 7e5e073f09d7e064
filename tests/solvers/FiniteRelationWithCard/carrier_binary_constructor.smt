; a constructor of two arguments applied to Bool and two set sorts with the same rows:
; the cvc5 target once wrote both applications as one sort, whose carrier cannot have two
; elements and three.
(benchmark carrier_binary_constructor
  :logic FiniteRelationWithCard
  :status sat
  :extrasorts ((U 0) (Pair 2))
  :extrafuns ((a (Pair Bool (Set U))) (b (Pair Bool (Set U)))
              (c (Pair Bool (Set ((ind Tuple 1) ((ind Tuple 1) U)))))
              (d (Pair Bool (Set ((ind Tuple 1) ((ind Tuple 1) U)))))
              (e (Pair Bool (Set ((ind Tuple 1) ((ind Tuple 1) U))))))
  :formula (and (distinct a b) (forall ((x (Pair Bool (Set U)))) (or (= x a) (= x b))) (distinct c d e)))

; Claim: a functional relation (no two pairs with the same first component)
; holds at most one pair.
; Falsified by R = {(1, 5), (2, 5)}.
(benchmark falsified_functional_single
  :logic FiniteRelationWithCard
  :status sat
  :extrafuns ((functional ((S (Set ((ind Tuple 2) Int Int))))
                (forall ((p ((ind Tuple 2) Int Int)) (q ((ind Tuple 2) Int Int)))
                  (implies (and (in p S) (in q S) (= ((ind project 2 1) p) ((ind project 2 1) q)))
                           (= p q))))
              (R (Set ((ind Tuple 2) Int Int))))
  :assumption (functional R)
  :formula (> (card R) 1))

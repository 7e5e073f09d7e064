; Claim: a relation that holds a pair also holds the reversed pair.
; Falsified by R = {(1, 2)}, a = 1, b = 2.
(benchmark falsified_symmetric
  :logic FiniteRelationWithCard
  :status sat
  :extrafuns ((R (Set ((ind Tuple 2) Int Int))) (a Int) (b Int))
  :assumption (= (card R) 1)
  :formula (and (in ((ind tuple 2) a b) R) (not (in ((ind tuple 2) b a) R))))

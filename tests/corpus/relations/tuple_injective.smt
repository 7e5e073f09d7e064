; Equal pairs have equal components.
(benchmark tuple_injective
  :logic FiniteRelationWithCard
  :status unsat
  :extrafuns ((a Int) (b Int) (c Int) (d Int))
  :assumption (= ((ind tuple 2) a b) ((ind tuple 2) c d))
  :formula (not (and (= a c) (= b d))))

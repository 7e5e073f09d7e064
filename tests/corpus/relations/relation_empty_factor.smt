; A relation inside a product with an empty factor is empty.
(benchmark relation_empty_factor
  :logic FiniteRelationWithCard
  :status unsat
  :extrafuns ((R (Set ((ind Tuple 2) Int Int))) (A (Set Int)))
  :assumption (subset R ((ind product 2) A (as emptySet (Set Int))))
  :formula (> (card R) 0))

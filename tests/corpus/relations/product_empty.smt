; The product with an empty factor has no members.
(benchmark product_empty
  :logic FiniteRelationWithCard
  :status unsat
  :extrafuns ((a Int) (b Int) (A (Set Int)))
  :formula (in ((ind tuple 2) a b) ((ind product 2) A (as emptySet (Set Int)))))

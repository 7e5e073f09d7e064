; A pair of members is a member of the product.
(benchmark product_member
  :logic FiniteRelationWithCard
  :status unsat
  :extrafuns ((a Int) (b Int) (A (Set Int)) (B (Set Int)))
  :assumption (in a A)
  :assumption (in b B)
  :formula (not (in ((ind tuple 2) a b) ((ind product 2) A B))))

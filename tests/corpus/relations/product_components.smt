; The components of a member of a product are members of the factors.
(benchmark product_components
  :logic FiniteRelationWithCard
  :status unsat
  :extrasorts ((Elem 0))
  :extrafuns ((a Int) (b Elem) (A (Set Int)) (B (Set Elem)))
  :assumption (in ((ind tuple 2) a b) ((ind product 2) A B))
  :formula (or (not (in a A)) (not (in b B))))

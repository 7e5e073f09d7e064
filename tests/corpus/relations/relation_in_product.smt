; A relation inside a product: the first component of a member is in the first factor.
(benchmark relation_in_product
  :logic FiniteRelationWithCard
  :status unsat
  :extrasorts ((Elem 0))
  :extrafuns ((R (Set ((ind Tuple 2) Elem Elem))) (A (Set Elem)) (B (Set Elem)) (t ((ind Tuple 2) Elem Elem)))
  :assumption (subset R ((ind product 2) A B))
  :assumption (in t R)
  :formula (not (in ((ind project 2 1) t) A)))

; subset is transitive.
(benchmark subset_chain
  :logic FiniteSetWithCard
  :status unsat
  :extrafuns ((a (Set Int)) (b (Set Int)) (c (Set Int)))
  :assumption (subset a b c)
  :formula (not (subset a c)))

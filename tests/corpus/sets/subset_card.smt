; A subset is no larger, and a chain of subsets keeps the order of sizes.
(benchmark subset_card
  :logic FiniteSetWithCard
  :status unsat
  :extrasorts ((Elem 0))
  :extrafuns ((a (Set Elem)) (b (Set Elem)) (c (Set Elem)))
  :assumption (subset a b)
  :assumption (subset b c)
  :formula (> (card a) (card c)))

; Claim: a subset with a member is strictly smaller than its superset.
; Falsified by equal sets: a = b = {e} with Elem = {e}; |a| = |b| = 1.
(benchmark falsified_subset_smaller
  :logic FiniteSetWithCard
  :status sat
  :extrasorts ((Elem 0))
  :extrafuns ((a (Set Elem)) (b (Set Elem)) (x Elem))
  :assumption (subset a b)
  :assumption (in x a)
  :formula (>= (card a) (card b)))

(benchmark lists_under_sets
  :logic FiniteSetWithCard
  :extrafuns ((xs (List Int)))
  :formula true)

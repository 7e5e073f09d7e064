(benchmark misspelt_sort
  :logic FiniteSetWithCard
  :extrasorts ((Element 0))
  :extrafuns ((s (Set Elemnet)))
  :formula true)

(benchmark misspelt
  :logic FiniteSetWithCard
  :extrafuns ((s (Set Int)) (t (Set Int)))
  :formula (subset s (unoin s t)))

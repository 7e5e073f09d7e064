(benchmark fine
  :logic FiniteSetWithCard
  :extrafuns ((s (Set Int)) (t (Set Int)) (w Int))
  :formula (and (in w s) (subset s t)))

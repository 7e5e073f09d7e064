(benchmark classic
  :logic FiniteSetWithCard
  :extrafuns ((a Int))
  :formula (and (> a 0)
             (iff (> a 1) (> a 2))))

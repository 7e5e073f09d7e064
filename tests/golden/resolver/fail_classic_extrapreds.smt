(benchmark classic
  :logic FiniteSetWithCard
  :extrasorts ((E 0))
  :extrafuns ((e E))
  :extrapreds ((p E) (r E E))
  :formula (or (p e)
    (r e e)))

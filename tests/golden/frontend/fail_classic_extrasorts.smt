(benchmark classic
  :logic FiniteSetWithCard
  :extrasorts (E)
  :formula true)

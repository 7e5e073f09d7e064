(benchmark bad
  :logic FiniteSetWithCard
  :formula (= 1 1)

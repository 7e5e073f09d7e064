(benchmark undeclared
  :logic FiniteMap
  :formula (in k (domain m)))

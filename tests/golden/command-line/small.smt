(benchmark small
  :logic FiniteSetWithCard
  :status unsat
  :extrafuns ((a Int))
  :formula (< a a))

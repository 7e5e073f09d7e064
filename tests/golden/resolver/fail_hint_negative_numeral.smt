(benchmark negative
  :logic FiniteSetWithCard
  :extrafuns ((x Int))
  :formula (= x -3))

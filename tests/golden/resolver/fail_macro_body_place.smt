(benchmark places
  :logic FiniteSetWithCard
  :extrafuns ((a Int)
    (m ((x Int)) (+ x
      (g x))))
  :formula true)

(benchmark misspelt_variable
  :logic FiniteSetWithCard
  :extrafuns ((count Int))
  :formula (forall ((value Int)) (> valeu count)))

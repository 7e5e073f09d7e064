(benchmark clash
  :logic FiniteSetWithCard
  :extrafuns ((s (Set Int)) (witness_Set_Int Int))
  :formula (in witness_Set_Int s))

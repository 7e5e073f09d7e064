(benchmark two_near_names
  :logic FiniteSetWithCard
  :extrafuns ((size1 Int Bool) (size2 Bool Bool))
  :formula (size3 true))

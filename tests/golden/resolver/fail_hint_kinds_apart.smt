(benchmark sort_is_no_constant
  :logic FiniteSetWithCard
  :extrasorts ((Colour 0))
  :extrafuns ((c Colour))
  :formula (= c Color))

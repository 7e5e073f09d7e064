(benchmark position_second
  :logic ListWithLength
  :extrafuns ((xs (List Int)))
  :formula (= (nth xs 0) 1))

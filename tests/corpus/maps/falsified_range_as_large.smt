; Claim: a map has as many values as keys.
; Falsified by m = {0 -> true, 1 -> true}: two keys, one value.
(benchmark falsified_range_as_large
  :logic FiniteMap
  :status sat
  :extrafuns ((m (Map Int Bool)))
  :assumption (in 0 (domain m))
  :formula (not (= (card (range m)) (card (domain m)))))

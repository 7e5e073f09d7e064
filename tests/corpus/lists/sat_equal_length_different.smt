; Two lists of equal length with different elements.
(benchmark sat_equal_length_different
  :logic ListWithLength
  :status sat
  :extrafuns ((l (List Int)) (m (List Int)))
  :formula (and (= (length l) (length m) 2) (not (= l m)) (= (head l) (head m))))

(benchmark inds_under_lists
  :logic ListWithLength
  :extrafuns ((l (List Int)))
  :formula (= (length l) (card (inds l))))

; A list of length 3 with one distinct element.
(benchmark sat_duplicates
  :logic LRM
  :status sat
  :extrafuns ((l (List Int)))
  :formula (and (= (length l) 3) (= (card (elems l)) 1) (= (card (inds l)) 3)))

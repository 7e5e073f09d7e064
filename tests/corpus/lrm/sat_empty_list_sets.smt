; The elements and positions of an empty list of numbers are the same empty set.
(benchmark sat_empty_list_sets
  :logic LRM
  :status sat
  :extrafuns ((l (List Int)))
  :formula (and (= l (as nil (List Int))) (= (elems l) (inds l)) (= (card (inds l)) 0)))

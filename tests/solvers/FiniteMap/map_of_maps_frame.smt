(benchmark map_of_maps_frame
  :logic FiniteMap
  :status unsat
  :extrafuns ((m (Map Int (Map Int Int))) (k Int) (j Int))
  :formula (and (not (= k j)) (in j (domain m)) (not (= (apply (overwrite m k (as emptyMap (Map Int Int))) j) (apply m j)))))

(benchmark set_of_maps_distinct
  :logic FiniteMap
  :status sat
  :extrafuns ((m1 (Map Int Int)) (m2 (Map Int Int)) (s (Set (Map Int Int))))
  :formula (and (= (domain m1) (domain m2)) (= s (insert m1 (insert m2 (as emptySet (Set (Map Int Int)))))) (= (card s) 2) (= (card (union s (insert (apply (as emptyMap (Map Int (Map Int Int))) 0) (as emptySet (Set (Map Int Int)))))) 3)))

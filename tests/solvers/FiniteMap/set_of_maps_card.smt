(benchmark set_of_maps_card
  :logic FiniteMap
  :status unsat
  :extrafuns ((e (Map Int Int)) (k Int))
  :formula (= (card (insert (overwrite e k 2) (insert (overwrite e k 2) (as emptySet (Set (Map Int Int)))))) 2))

(benchmark apply_outside_two_enumerated_maps
  :logic FiniteMap
  :status sat
  :extrafuns ((m (Map Bool Bool)) (n (Map Bool Bool)))
  :formula (and (= (domain m) (insert false (as emptySet (Set Bool)))) (= (domain n) (as emptySet (Set Bool))) (apply m true) (not (apply n true))))

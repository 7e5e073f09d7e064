(benchmark apply_outside_enumerated_twins
  :logic LRM
  :status sat
  :extrafuns ((m (Map Bool Bool)) (n (Map ((ind Tuple 1) Bool) Bool)))
  :formula (and (= (domain m) (as emptySet (Set Bool))) (= (domain n) (as emptySet (Set ((ind Tuple 1) Bool)))) (apply m true) (not (apply n ((ind tuple 1) true))) (= (card (insert m (as emptySet (Set (Map Bool Bool))))) 1)))

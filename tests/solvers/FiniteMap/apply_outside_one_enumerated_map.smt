(benchmark apply_outside_one_enumerated_map
  :logic FiniteMap
  :status unsat
  :extrafuns ((m (Map Bool Bool)) (n (Map Bool Bool)))
  :formula (and (= m n) (apply m true) (not (apply n true))))

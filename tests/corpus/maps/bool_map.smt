; Maps to truth values: a written formula is read back as a formula.
(benchmark bool_map
  :logic FiniteMap
  :status unsat
  :extrafuns ((m (Map Int Bool)) (p Bool))
  :formula (or (not (apply (overwrite m 1 true) 1))
               (not (= (apply (overwrite m 2 p) 2) p))))

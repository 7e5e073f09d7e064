(benchmark macro_overwrite
  :logic FiniteMap
  :status unsat
  :extrafuns ((m (Map Int Int)) (k Int))
  :extrafuns ((put ((n (Map Int Int)) (i Int)) (overwrite n i 7)))
  :formula (and (= (put m k) m) (not (= (apply m k) 7))))

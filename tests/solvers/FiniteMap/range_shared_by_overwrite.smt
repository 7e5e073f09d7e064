(benchmark range_shared_by_overwrite
  :status unsat
  :logic FiniteMap
  :extrafuns ((m (Map Int Int)) (n (Map Int Int)) (k Int))
  :formula (and (= (overwrite m k 3) (overwrite n k 3)) (in 7 (range m)) (not (in 7 (range n))) (not (= (apply m k) 7)) (in k (domain n)) (in k (domain m)) (not (= (apply n k) 7))))

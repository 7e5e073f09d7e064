(benchmark range_after_overwrite
  :status unsat
  :logic FiniteMap
  :extrafuns ((m (Map Int Int)) (k Int))
  :formula (and (= (card (range m)) 3) (= (card (domain m)) 3) (= (range (overwrite m k 0)) (insert 0 (as emptySet (Set Int)))) (in k (domain m))))

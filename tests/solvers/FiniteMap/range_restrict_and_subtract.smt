(benchmark range_restrict_and_subtract
  :status unsat
  :logic FiniteMap
  :extrafuns ((m (Map Int Int)) (s (Set Int)))
  :formula (and (= (range m) (insert 1 2 (as emptySet (Set Int)))) (= (range (restrict m s)) (insert 1 (as emptySet (Set Int)))) (= (range (subtract m s)) (insert 1 (as emptySet (Set Int))))))

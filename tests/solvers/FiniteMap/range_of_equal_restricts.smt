(benchmark range_of_equal_restricts
  :status sat
  :logic FiniteMap
  :extrafuns ((m (Map Int Int)) (s (Set Int)) (n (Map Int Int)))
  :formula (and (= (range m) (insert 1 2 (as emptySet (Set Int)))) (= (range (restrict m s)) (insert 1 (as emptySet (Set Int)))) (= (range (subtract m s)) (insert 2 (as emptySet (Set Int)))) (= (restrict n s) (restrict m s)) (= (range n) (insert 1 5 (as emptySet (Set Int))))))

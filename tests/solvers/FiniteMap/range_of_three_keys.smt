(benchmark range_of_three_keys
  :status sat
  :logic FiniteMap
  :extrafuns ((m (Map Int Int)) (k Int))
  :formula (and (= (range m) (insert 1 2 3 (as emptySet (Set Int)))) (= (card (domain m)) 3) (= (range (overwrite m k 5)) (insert 5 2 3 (as emptySet (Set Int))))))

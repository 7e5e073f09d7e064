; Overwriting a key twice is overwriting it once with the last value (map extensionality).
(benchmark overwrite_twice
  :logic FiniteMap
  :status unsat
  :extrafuns ((m (Map Int Int)) (k Int) (v Int) (w Int))
  :formula (not (= (overwrite (overwrite m k v) k w) (overwrite m k w))))

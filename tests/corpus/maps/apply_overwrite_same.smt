; The value just written is read back.
(benchmark apply_overwrite_same
  :logic FiniteMap
  :status unsat
  :extrafuns ((m (Map Int Int)) (k Int) (v Int))
  :formula (not (= (apply (overwrite m k v) k) v)))

; The range of a one-entry map holds only its value.
(benchmark range_singleton
  :logic FiniteMap
  :status unsat
  :extrafuns ((k Int) (v Int) (w Int))
  :assumption (in w (range (overwrite (as emptyMap (Map Int Int)) k v)))
  :formula (not (= w v)))

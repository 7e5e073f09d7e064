(benchmark value_before_key
  :logic FiniteMap
  :extrasorts ((Key 0))
  :extrafuns ((m (Map Key Int)) (k Key))
  :formula (= m (overwrite m 5 k)))

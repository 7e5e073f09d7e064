; Maps with the same domain that are still different maps.
(benchmark sat_same_domain
  :logic FiniteMap
  :status sat
  :extrafuns ((m (Map Int Int)) (n (Map Int Int)) (k Int))
  :formula (and (= (domain m) (domain n)) (not (= m n)) (in k (domain m)) (= (apply m k) (apply n k))))

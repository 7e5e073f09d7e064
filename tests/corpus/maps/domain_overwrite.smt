; The domain of an overwrite holds the new key and the old ones.
(benchmark domain_overwrite
  :logic FiniteMap
  :status unsat
  :extrafuns ((m (Map Int Int)) (k Int) (j Int) (v Int))
  :assumption (in j (domain m))
  :formula (not (and (in k (domain (overwrite m k v))) (in j (domain (overwrite m k v)))
                     (subset (domain m) (domain (overwrite m k v))))))

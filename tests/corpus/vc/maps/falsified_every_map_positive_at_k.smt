; Claim: every map that has the key k has a positive value there (a property of one map,
; stated of all). Falsified by k = 0 and the map {0 -> 0} as the witness.
(benchmark falsified_every_map_positive_at_k
  :logic FiniteMap
  :status sat
  :extrafuns ((k Int))
  :formula (not (forall ((m (Map Int Int)))
                  (implies (in k (domain m)) (> (apply m k) 0)))))

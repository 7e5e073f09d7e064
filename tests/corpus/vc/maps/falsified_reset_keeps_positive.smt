; Every value of m is positive. Claim: so is every value of overwrite m k 0.
; Falsified by m empty, k = 0: the new map is {0 -> 0}.
(benchmark falsified_reset_keeps_positive
  :logic FiniteMap
  :status sat
  :extrafuns ((m (Map Int Int)) (k Int))
  :assumption (forall ((j Int)) (implies (in j (domain m)) (> (apply m j) 0)))
  :formula (exists ((j Int)) (and (in j (domain (overwrite m k 0)))
                                  (<= (apply (overwrite m k 0) j) 0))))

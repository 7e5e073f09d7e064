; Every value of m is a value of n at some key. Claim: so is every value of overwrite m k 0.
; Falsified by m = n = empty, k = 0: 0 is a value of the new map and not of n.
(benchmark falsified_reset_values_covered
  :logic FiniteMap
  :status sat
  :extrafuns ((m (Map Int Int)) (n (Map Int Int)) (k Int))
  :assumption (forall ((v Int)) (implies (in v (range m))
                (exists ((x Int)) (and (in x (domain n)) (= (apply n x) v)))))
  :formula (exists ((v Int)) (and (in v (range (overwrite m k 0))) (not (in v (range n))))))

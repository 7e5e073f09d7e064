; Every value of m is positive, and so is every value of overwrite m k 1: a key of its
; domain is k, with value 1, or another key of m's domain, with m's positive value.
(benchmark set_keeps_positive
  :logic FiniteMap
  :status unsat
  :extrafuns ((m (Map Int Int)) (k Int))
  :assumption (forall ((j Int)) (implies (in j (domain m)) (> (apply m j) 0)))
  :formula (exists ((j Int)) (and (in j (domain (overwrite m k 1)))
                                  (<= (apply (overwrite m k 1) j) 0))))

; Frame condition without its exception: claim that overwrite m j v keeps the value of every
; key of m. Falsified by m = {0 -> 0}, j = 0, v = 1.
(benchmark falsified_overwrite_frame
  :logic FiniteMap
  :status sat
  :extrafuns ((m (Map Int Int)) (j Int) (v Int))
  :assumption (forall ((x Int)) (implies (in x (domain m)) (>= (apply m x) 0)))
  :formula (exists ((x Int)) (and (in x (domain m))
                                  (not (= (apply (overwrite m j v) x) (apply m x))))))

; Frame condition: overwrite m j v keeps the value of every key of m but j (the value of
; overwrite m j v at a key of m's domain other than j is m's).
(benchmark overwrite_frame
  :logic FiniteMap
  :status unsat
  :extrafuns ((m (Map Int Int)) (j Int) (v Int))
  :assumption (forall ((x Int)) (implies (in x (domain m)) (>= (apply m x) 0)))
  :formula (exists ((x Int)) (and (in x (domain m)) (not (= x j))
                                  (not (= (apply (overwrite m j v) x) (apply m x))))))

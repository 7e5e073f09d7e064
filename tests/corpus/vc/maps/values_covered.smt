; Every value v of m is a value of n at some key x: then v = apply n x with x in the domain
; of n, so v is in the range of n.
(benchmark values_covered
  :logic FiniteMap
  :status unsat
  :extrafuns ((m (Map Int Int)) (n (Map Int Int)))
  :assumption (forall ((v Int)) (implies (in v (range m))
                (exists ((x Int)) (and (in x (domain n)) (= (apply n x) v)))))
  :formula (exists ((v Int)) (and (in v (range m)) (not (in v (range n))))))

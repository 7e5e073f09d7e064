; Claim: decrementing the value of a key keeps all values of a map positive.
; Falsified by m = {0 -> 1}, k = 0: the new map is {0 -> 0}.
(benchmark falsified_decrement_positive
  :logic FiniteMap
  :status sat
  :extrafuns ((m (Map Int Int)) (k Int))
  :assumption (forall ((v Int)) (implies (in v (range m)) (> v 0)))
  :assumption (in k (domain m))
  :formula (let ((n (overwrite m k (- (apply m k) 1))))
    (not (forall ((v Int)) (implies (in v (range n)) (> v 0))))))

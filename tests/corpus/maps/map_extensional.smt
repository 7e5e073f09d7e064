; Maps with one domain that agree on it are equal (map extensionality).
(benchmark map_extensional
  :logic FiniteMap
  :status unsat
  :extrasorts ((Key 0))
  :extrafuns ((m (Map Key Int)) (n (Map Key Int)))
  :assumption (= (domain m) (domain n))
  :assumption (forall ((k Key)) (implies (in k (domain m)) (= (apply m k) (apply n k))))
  :formula (not (= m n)))

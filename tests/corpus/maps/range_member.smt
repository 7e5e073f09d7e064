; The value of a key of the domain is in the range.
(benchmark range_member
  :logic FiniteMap
  :status unsat
  :extrasorts ((Key 0) (Val 0))
  :extrafuns ((m (Map Key Val)) (k Key))
  :assumption (in k (domain m))
  :formula (not (in (apply m k) (range m))))

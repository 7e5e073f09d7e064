; Overwriting one key keeps the value of another key of the domain.
(benchmark apply_overwrite_other
  :logic FiniteMap
  :status unsat
  :extrasorts ((Key 0) (Val 0))
  :extrafuns ((m (Map Key Val)) (k Key) (j Key) (v Val))
  :assumption (not (= k j))
  :assumption (in j (domain m))
  :formula (not (= (apply (overwrite m k v) j) (apply m j))))

; A map read at a bound key, and the range of a map: the map axioms are
; quantified, as for every map.
(benchmark maps_quantified
  :logic FiniteMap
  :status unsat
  :extrasorts ((K 0))
  :extrafuns ((m (Map K Int)) (k K))
  :assumption (forall ((j K)) (implies (in j (domain m)) (> (apply m j) 0)))
  :formula (and (in k (domain m)) (in 0 (range m))))

; apply outside the domain is unconstrained, also for the empty map.
(benchmark sat_apply_outside
  :logic FiniteMap
  :status sat
  :extrafuns ((m (Map Int Int)))
  :formula (let ((e (as emptyMap (Map Int Int))))
    (and (= (apply e 1) 5) (= (apply e 2) 6) (= m (overwrite e 1 3)) (= (apply m 2) 7))))

; Outside the domain of a restrict or a subtract, apply need not agree with the map.
(benchmark sat_restrict_outside
  :logic FiniteMap
  :status sat
  :extrafuns ((m (Map Int Int)) (s (Set Int)) (k Int))
  :formula (and (in k (domain m)) (not (in k s))
                (not (= (apply (restrict m s) k) (apply m k)))
                (not (= (apply (subtract m (insert k s)) k) (apply m k)))))

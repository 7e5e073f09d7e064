; restrict keeps keys inside the set, subtract removes them; both keep values.
(benchmark restrict_subtract
  :logic FiniteMap
  :status unsat
  :extrafuns ((m (Map Int Int)) (s (Set Int)) (k Int))
  :assumption (in k s)
  :assumption (in k (domain m))
  :formula (or (not (subset (domain (restrict m s)) s))
               (in k (domain (subtract m s)))
               (not (= (apply (restrict m s) k) (apply m k)))))

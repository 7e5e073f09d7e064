; A quantified invariant over the domain survives an overwrite with a positive value.
(benchmark quantified_values
  :logic FiniteMap
  :status unsat
  :extrafuns ((m (Map Int Int)) (j Int) (k Int))
  :assumption (forall ((x Int)) (implies (in x (domain m)) (> (apply m x) 0)))
  :assumption (in k (domain (overwrite m j 5)))
  :formula (<= (apply (overwrite m j 5) k) 0))

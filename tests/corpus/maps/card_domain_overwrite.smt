; A new key adds one to the size of the domain.
(benchmark card_domain_overwrite
  :logic FiniteMap
  :status unsat
  :extrasorts ((Key 0))
  :extrafuns ((m (Map Key Int)) (k Key))
  :assumption (not (in k (domain m)))
  :formula (not (= (card (domain (overwrite m k 0))) (+ (card (domain m)) 1))))

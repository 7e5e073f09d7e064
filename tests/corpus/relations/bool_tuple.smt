; Pairs of truth values: the projections read back as formulas.
(benchmark bool_tuple
  :logic FiniteRelationWithCard
  :status unsat
  :extrafuns ((p Bool))
  :formula (or (not ((ind project 2 1) ((ind tuple 2) true p)))
               (not (= ((ind project 2 2) ((ind tuple 2) true p)) p))))

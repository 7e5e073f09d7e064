; Projections of a pair give back its components.
(benchmark project_tuple
  :logic FiniteRelationWithCard
  :status unsat
  :extrasorts ((Elem 0))
  :extrafuns ((a Int) (b Elem))
  :formula (not (and (= ((ind project 2 1) ((ind tuple 2) a b)) a)
                     (= ((ind project 2 2) ((ind tuple 2) a b)) b))))

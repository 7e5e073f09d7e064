; Triples: the third projection and the reconstruction from projections.
(benchmark triple_projection
  :logic FiniteRelationWithCard
  :status unsat
  :extrasorts ((Elem 0))
  :extrafuns ((t ((ind Tuple 3) Int Elem Int)) (c Int))
  :assumption (= ((ind project 3 3) t) c)
  :formula (not (= t ((ind tuple 3) ((ind project 3 1) t) ((ind project 3 2) t) c))))

; Tuples of arity 1 over distinct values are distinct.
(benchmark sat_unary_tuples
  :logic FiniteRelationWithCard
  :status sat
  :extrafuns ((x ((ind Tuple 1) Int)) (y ((ind Tuple 1) Int)))
  :formula (and (distinct x y) (= ((ind project 1 1) x) 1) (= y ((ind tuple 1) 2))))

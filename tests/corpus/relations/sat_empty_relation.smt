; An empty relation and an empty product of a non-empty and an empty set.
(benchmark sat_empty_relation
  :logic FiniteRelationWithCard
  :status sat
  :extrafuns ((R (Set ((ind Tuple 2) Int Int))) (A (Set Int)) (B (Set Int)))
  :formula (and (= R (as emptySet (Set ((ind Tuple 2) Int Int)))) (in 1 A) (= B (as emptySet (Set Int)))
                (= (card R) 0) (subset ((ind product 2) A B) R)))

; A proper subset one smaller than its superset.
(benchmark sat_proper_subset
  :logic FiniteSetWithCard
  :status sat
  :extrafuns ((a (Set Int)) (b (Set Int)))
  :formula (and (subset a b) (not (= a b)) (= (card a) (- (card b) 1)) (= (card b) 3)))

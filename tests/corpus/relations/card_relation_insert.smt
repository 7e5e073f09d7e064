; Adding a new pair to a relation adds one to its cardinality.
(benchmark card_relation_insert
  :logic FiniteRelationWithCard
  :status unsat
  :extrafuns ((R (Set ((ind Tuple 2) Int Int))) (a Int) (b Int))
  :assumption (not (in ((ind tuple 2) a b) R))
  :formula (not (= (card (insert ((ind tuple 2) a b) R)) (+ (card R) 1))))

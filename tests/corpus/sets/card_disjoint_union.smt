; Disjoint sets: the cardinality of the union is the sum.
(benchmark card_disjoint_union
  :logic FiniteSetWithCard
  :status unsat
  :extrasorts ((Elem 0))
  :extrafuns ((a (Set Elem)) (b (Set Elem)))
  :assumption (= (inter a b) (as emptySet (Set Elem)))
  :formula (not (= (card (union a b)) (+ (card a) (card b)))))

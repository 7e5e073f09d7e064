; Empty sets: the empty union, an empty difference of equal sets, cardinality 0.
(benchmark sat_empty_sets
  :logic FiniteSetWithCard
  :status sat
  :extrasorts ((Elem 0))
  :extrafuns ((a (Set Elem)) (b (Set Elem)))
  :formula (and (= a (as emptySet (Set Elem))) (= (union a b) b) (= (card (setminus b b)) 0)
                (forall ((x Elem)) (not (in x a)))))

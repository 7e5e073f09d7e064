; Two different elements make a set of two.
(benchmark card_two_inserts
  :logic FiniteSetWithCard
  :status unsat
  :extrasorts ((Elem 0))
  :extrafuns ((x Elem) (y Elem))
  :assumption (distinct x y)
  :formula (not (= (card (insert x y (as emptySet (Set Elem)))) 2)))

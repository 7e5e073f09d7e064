; A list has as many positions as its length.
(benchmark card_inds
  :logic LRM
  :status unsat
  :extrasorts ((Elem 0))
  :extrafuns ((l (List Elem)))
  :formula (not (= (card (inds l)) (length l))))

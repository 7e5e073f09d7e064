; Equal conses have equal heads and equal tails.
(benchmark cons_injective
  :logic ListWithLength
  :status unsat
  :extrasorts ((Elem 0))
  :extrafuns ((x Elem) (y Elem) (l (List Elem)) (m (List Elem)))
  :assumption (= (cons x l) (cons y m))
  :formula (or (not (= x y)) (not (= l m))))

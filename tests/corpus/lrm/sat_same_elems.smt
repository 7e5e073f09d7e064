; Different lists with the same elements.
(benchmark sat_same_elems
  :logic LRM
  :status sat
  :extrasorts ((Elem 0))
  :extrafuns ((l (List Elem)) (m (List Elem)))
  :formula (and (= (elems l) (elems m)) (not (= l m)) (= (length l) (length m))))

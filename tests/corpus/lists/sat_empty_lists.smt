; Empty lists: appends of nil, length 0.
(benchmark sat_empty_lists
  :logic ListWithLength
  :status sat
  :extrasorts ((Elem 0))
  :extrafuns ((l (List Elem)) (m (List Elem)))
  :formula (and (= l (as nil (List Elem))) (= (append l l) l) (= (length (append m l)) (length m))
                (not (= m l))))

; The element at a valid position is an element of the list.
(benchmark nth_in_elems
  :logic LRM
  :status unsat
  :extrafuns ((l (List Int)) (i Int))
  :assumption (in i (inds l))
  :formula (not (in (nth i l) (elems l))))

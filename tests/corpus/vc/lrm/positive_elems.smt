; Every element at a position of l is positive: so is every member of elems l, which stands
; at some position of l.
(benchmark positive_elems
  :logic LRM
  :status unsat
  :extrafuns ((l (List Int)))
  :assumption (forall ((i Int)) (implies (in i (inds l)) (> (nth i l) 0)))
  :formula (exists ((x Int)) (and (in x (elems l)) (<= x 0))))

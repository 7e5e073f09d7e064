; cons adds its element to the elements.
(benchmark elems_cons
  :logic LRM
  :status unsat
  :extrasorts ((Elem 0))
  :extrafuns ((x Elem) (y Elem) (l (List Elem)))
  :assumption (in y (elems l))
  :formula (not (and (in x (elems (cons x l))) (in y (elems (cons x l))))))

; The elements of an append are the elements of both parts.
(benchmark elems_append
  :logic LRM
  :status unsat
  :extrasorts ((Elem 0))
  :extrafuns ((l (List Elem)) (m (List Elem)) (x Elem))
  :assumption (in x (elems l))
  :formula (or (not (in x (elems (append l m)))) (not (in x (elems (append m l))))))

; The list [true, false] has two distinct elements.
(benchmark bool_list_elems
  :logic LRM
  :status unsat
  :extrafuns ((l (List Bool)))
  :assumption (= l (cons true false (as nil (List Bool))))
  :formula (not (= (card (elems l)) 2)))

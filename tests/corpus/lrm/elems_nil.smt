; nil has no elements and no positions.
(benchmark elems_nil
  :logic LRM
  :status unsat
  :extrafuns ((x Int))
  :formula (or (not (= (card (elems (as nil (List Int)))) 0)) (in x (inds (as nil (List Int))))))

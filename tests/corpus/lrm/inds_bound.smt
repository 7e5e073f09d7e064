; Positions lie between 0 and length-1; the length of l is a position of (cons x l).
(benchmark inds_bound
  :logic LRM
  :status unsat
  :extrafuns ((l (List Int)) (i Int) (x Int))
  :assumption (in i (inds l))
  :formula (or (>= i (length l)) (< i 0) (not (in (length l) (inds (cons x l))))))

; Positions 0 and 1 of a list built with cons.
(benchmark nth_cons
  :logic ListWithLength
  :status unsat
  :extrafuns ((x Int) (y Int) (l (List Int)))
  :formula (not (and (= (nth 0 (cons x y l)) x) (= (nth 1 (cons x y l)) y))))

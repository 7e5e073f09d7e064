; If every position holds a positive number, so does every element.
(benchmark quantified_elems
  :logic LRM
  :status unsat
  :extrafuns ((l (List Int)) (x Int))
  :assumption (forall ((i Int)) (implies (in i (inds l)) (> (nth i l) 0)))
  :assumption (in x (elems l))
  :formula (<= x 0))

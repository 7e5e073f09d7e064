; A cons is never empty.
(benchmark length_cons_positive
  :logic ListWithLength
  :status unsat
  :extrasorts ((Elem 0))
  :extrafuns ((x Elem) (l (List Elem)))
  :formula (or (<= (length (cons x l)) 0) (= (cons x l) (as nil (List Elem)))))

; head and tail of nil and nth out of range are unconstrained.
(benchmark sat_nil_unconstrained
  :logic ListWithLength
  :status sat
  :extrafuns ((x Int))
  :formula (let ((e (as nil (List Int))))
    (and (= (head e) 5) (= (length (tail e)) 1)
         (= (nth 5 (cons 1 e)) 7) (= (nth (- 0 1) (cons 1 e)) 8) (= (nth 1 (cons x e)) x))))

; A macro over lists.
(benchmark macro_length
  :logic ListWithLength
  :status unsat
  :extrafuns ((plus2 ((k (List Int))) (+ (length k) 2)) (l (List Int)))
  :formula (not (= (plus2 (cons 1 l)) (+ (length l) 3))))

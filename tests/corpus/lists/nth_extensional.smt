; Lists of equal length that agree at every position are equal (list extensionality).
(benchmark nth_extensional
  :logic ListWithLength
  :status unsat
  :extrafuns ((l (List Int)) (m (List Int)))
  :assumption (= (length l) (length m))
  :assumption (forall ((i Int)) (implies (and (<= 0 i) (< i (length l))) (= (nth i l) (nth i m))))
  :formula (not (= l m)))

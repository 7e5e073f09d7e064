; Only nil has length 0.
(benchmark length_zero_nil
  :logic ListWithLength
  :status unsat
  :extrafuns ((l (List Int)))
  :assumption (= (length l) 0)
  :formula (not (= l (as nil (List Int)))))

; nth of an append, in the first and in the second part.
(benchmark nth_append
  :logic ListWithLength
  :status unsat
  :extrafuns ((l (List Int)) (m (List Int)) (i Int))
  :assumption (<= 0 i)
  :assumption (< i (length l))
  :formula (not (and (= (nth i (append l m)) (nth i l))
                     (= (nth (+ i (length m)) (append m l)) (nth i l)))))

; Every element of l occurs somewhere in k, and l is not empty: then k is not empty.
; At i = 0 the assumption gives a j with 0 <= j < length k, so length k > 0.
(benchmark contained_in_empty
  :logic ListWithLength
  :status unsat
  :extrafuns ((l (List Int)) (k (List Int)))
  :assumption (forall ((i Int)) (implies (and (<= 0 i) (< i (length l)))
                (exists ((j Int)) (and (<= 0 j) (< j (length k)) (= (nth j k) (nth i l))))))
  :assumption (> (length l) 0)
  :formula (= (length k) 0))

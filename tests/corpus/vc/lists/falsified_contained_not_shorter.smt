; Every element of l occurs somewhere in k. Claim: then k is at least as long as l.
; Falsified by l = [0, 0], k = [0]: both elements of l are nth 0 k.
(benchmark falsified_contained_not_shorter
  :logic ListWithLength
  :status sat
  :extrafuns ((l (List Int)) (k (List Int)))
  :assumption (forall ((i Int)) (implies (and (<= 0 i) (< i (length l)))
                (exists ((j Int)) (and (<= 0 j) (< j (length k)) (= (nth j k) (nth i l))))))
  :formula (< (length k) (length l)))

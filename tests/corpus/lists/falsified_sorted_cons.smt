; Claim: putting any element in front of a sorted list keeps it sorted.
; Falsified by l = [1], x = 5: [5, 1] is not sorted.
(benchmark falsified_sorted_cons
  :logic ListWithLength
  :status sat
  :extrafuns ((sorted ((k (List Int)))
                (forall ((i Int)) (implies (and (<= 0 i) (< (+ i 1) (length k)))
                                           (<= (nth i k) (nth (+ i 1) k)))))
              (l (List Int)) (x Int))
  :assumption (sorted l)
  :assumption (> (length l) 0)
  :formula (not (sorted (cons x l))))

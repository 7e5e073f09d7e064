; The first two elements of a sorted list of length at least 2 do not decrease:
; the sortedness assumption at i = 0 (0 <= 0 < length l - 1) is the formula's negation.
(benchmark sorted_first_pair
  :logic ListWithLength
  :status unsat
  :extrafuns ((l (List Int)))
  :assumption (forall ((i Int)) (implies (and (<= 0 i) (< i (- (length l) 1)))
                                         (<= (nth i l) (nth (+ i 1) l))))
  :assumption (>= (length l) 2)
  :formula (not (<= (nth 0 l) (nth 1 l))))

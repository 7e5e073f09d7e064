; Claim: the first two elements of a sorted list of length at least 2 increase strictly.
; Falsified by l = [0, 0]: sorted, and nth 0 l = nth 1 l.
(benchmark falsified_sorted_first_pair_strict
  :logic ListWithLength
  :status sat
  :extrafuns ((l (List Int)))
  :assumption (forall ((i Int)) (implies (and (<= 0 i) (< i (- (length l) 1)))
                                         (<= (nth i l) (nth (+ i 1) l))))
  :assumption (>= (length l) 2)
  :formula (not (< (nth 0 l) (nth 1 l))))

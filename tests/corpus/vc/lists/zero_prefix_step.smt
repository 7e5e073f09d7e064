; Loop step of "set l[0..k] to zero", corrected: positions below k + 1 are zero afterwards.
; A position i with 0 <= i < k + 1 is below k (the invariant) or is k (the step).
(benchmark zero_prefix_step
  :logic ListWithLength
  :status unsat
  :extrafuns ((l (List Int)) (k Int))
  :assumption (forall ((i Int)) (implies (and (<= 0 i) (< i k)) (= (nth i l) 0)))
  :assumption (and (<= 0 k) (< k (length l)))
  :assumption (= (nth k l) 0)
  :formula (not (forall ((i Int)) (implies (and (<= 0 i) (< i (+ k 1))) (= (nth i l) 0)))))

; Loop step of "set l[0..k] to zero": the invariant says positions below k are zero, the
; step checked position k, and the new invariant is claimed up to k + 1 inclusive (off by one).
; Falsified by l = [0, 1], k = 0: position 1 is 1.
(benchmark falsified_zero_prefix_off_by_one
  :logic ListWithLength
  :status sat
  :extrafuns ((l (List Int)) (k Int))
  :assumption (forall ((i Int)) (implies (and (<= 0 i) (< i k)) (= (nth i l) 0)))
  :assumption (and (<= 0 k) (< k (length l)))
  :assumption (= (nth k l) 0)
  :formula (not (forall ((i Int)) (implies (and (<= 0 i) (<= i (+ k 1))) (= (nth i l) 0)))))

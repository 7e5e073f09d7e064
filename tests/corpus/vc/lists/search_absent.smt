; Linear search for x over all of l (n = length l) that reports x absent: x is not in l.
; A witness j with 0 <= j < length l = n and nth j l = x contradicts the invariant at j.
(benchmark search_absent
  :logic ListWithLength
  :status unsat
  :extrafuns ((l (List Int)) (x Int) (n Int))
  :assumption (forall ((i Int)) (implies (and (<= 0 i) (< i n)) (not (= (nth i l) x))))
  :assumption (= n (length l))
  :formula (exists ((j Int)) (and (<= 0 j) (< j (length l)) (= (nth j l) x))))

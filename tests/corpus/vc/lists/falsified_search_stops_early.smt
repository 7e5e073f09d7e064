; Linear search for x that stops one position early (n = length l - 1) and reports x absent.
; Claim: x is not in l. Falsified by l = [7], x = 7: n = 0, nothing was looked at.
(benchmark falsified_search_stops_early
  :logic ListWithLength
  :status sat
  :extrafuns ((l (List Int)) (x Int) (n Int))
  :assumption (forall ((i Int)) (implies (and (<= 0 i) (< i n)) (not (= (nth i l) x))))
  :assumption (= n (- (length l) 1))
  :formula (exists ((j Int)) (and (<= 0 j) (< j (length l)) (= (nth j l) x))))

; Claim: two overwrites can be done in either order.
; Falsified when both write the same key: m = {}, j = k = 0, v = 1, w = 2;
; one order maps 0 to 2, the other to 1.
(benchmark falsified_overwrites_commute
  :logic FiniteMap
  :status sat
  :extrafuns ((m (Map Int Int)) (j Int) (k Int) (v Int) (w Int))
  :formula (not (= (overwrite (overwrite m j v) k w) (overwrite (overwrite m k w) j v))))

; Claim: appending two lists gives the same list in either order.
; Falsified by l = [1], m = [2]: [1, 2] is not [2, 1].
(benchmark falsified_append_commutes
  :logic ListWithLength
  :status sat
  :extrafuns ((l (List Int)) (m (List Int)))
  :formula (not (= (append l m) (append m l))))

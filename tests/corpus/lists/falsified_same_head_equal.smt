; Claim: two lists of the same length with the same head are equal.
; Falsified with Elem = {e1, e2}: l = [e1, e1], m = [e1, e2]; the flag
; differ is true.
(benchmark falsified_same_head_equal
  :logic ListWithLength
  :status sat
  :extrasorts ((Elem 0))
  :extrafuns ((l (List Elem)) (m (List Elem)) (differ Bool))
  :assumption (= (length l) (length m))
  :assumption (> (length l) 0)
  :assumption (= (head l) (head m))
  :formula (and (= differ (not (= l m))) (ite differ true (= (tail l) (tail m)))
                differ))

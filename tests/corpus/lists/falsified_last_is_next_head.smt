; Claim (off by one): in (append l m) the element at position (length l) - 1
; is the head of m.
; Falsified by l = [1], m = [2]: position 0 of [1, 2] holds 1, the head of m is 2.
(benchmark falsified_last_is_next_head
  :logic ListWithLength
  :status sat
  :extrafuns ((l (List Int)) (m (List Int)))
  :assumption (> (length l) 0)
  :assumption (> (length m) 0)
  :formula (not (= (nth (- (length l) 1) (append l m)) (head m))))

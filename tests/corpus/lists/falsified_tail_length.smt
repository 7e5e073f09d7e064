; Claim: the tail of a list is one shorter, without a guard for the empty list.
; Falsified by l = nil: the tail of nil is some list, say nil, of length 0,
; and 0 is not -1.
(benchmark falsified_tail_length
  :logic ListWithLength
  :status sat
  :extrafuns ((l (List Int)))
  :formula (not (= (length (tail l)) (- (length l) 1))))

; Claim: a list has as many distinct elements as its length (duplicates forgotten).
; Falsified by l = [7, 7]: elems l = {7}, length 2.
(benchmark falsified_elems_as_many
  :logic LRM
  :status sat
  :extrafuns ((l (List Int)))
  :assumption (> (length l) 1)
  :formula (not (= (card (elems l)) (length l))))

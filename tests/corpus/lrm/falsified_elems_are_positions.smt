; Claim: every element of a list of numbers is one of its positions.
; Falsified by l = [5]: elems l = {5}, inds l = {0}.
(benchmark falsified_elems_are_positions
  :logic LRM
  :status sat
  :extrafuns ((l (List Int)))
  :assumption (= (length l) 1)
  :formula (not (subset (elems l) (inds l))))

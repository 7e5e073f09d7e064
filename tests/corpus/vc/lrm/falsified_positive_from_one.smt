; The check "every element is positive" starts at position 1 (off by one). Claim: no element
; of l is 0 or less. Falsified by l = [0]: position 0 is not checked.
(benchmark falsified_positive_from_one
  :logic LRM
  :status sat
  :extrafuns ((l (List Int)))
  :assumption (forall ((i Int)) (implies (and (< 0 i) (< i (length l))) (> (nth i l) 0)))
  :formula (exists ((x Int)) (and (in x (elems l)) (<= x 0))))

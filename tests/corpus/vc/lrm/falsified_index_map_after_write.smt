; m indexes l (position -> element). Claim: every element of l is still a value of m after
; position 0 is written, the list not updated with it (a forgotten frame).
; Falsified by l = [0], m = {0 -> 0}: the new map is {0 -> 5}.
(benchmark falsified_index_map_after_write
  :logic LRM
  :status sat
  :extrafuns ((l (List Int)) (m (Map Int Int)))
  :assumption (forall ((i Int)) (implies (in i (inds l))
                (and (in i (domain m)) (= (apply m i) (nth i l)))))
  :formula (exists ((x Int)) (and (in x (elems l)) (not (in x (range (overwrite m 0 5)))))))

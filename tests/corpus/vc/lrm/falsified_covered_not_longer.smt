; Every element of k stands at some position of l. Claim: k is no longer than l.
; Falsified by k = [0, 0], l = [0].
(benchmark falsified_covered_not_longer
  :logic LRM
  :status sat
  :extrafuns ((k (List Int)) (l (List Int)))
  :assumption (forall ((x Int)) (implies (in x (elems k))
                (exists ((i Int)) (and (in i (inds l)) (= (nth i l) x)))))
  :formula (> (length k) (length l)))

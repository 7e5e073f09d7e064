; m indexes l (position -> element): every element x of l stands at a position p, which is
; in m's domain with the value x, so x is in m's range.
(benchmark index_map_values
  :logic LRM
  :status unsat
  :extrafuns ((l (List Int)) (m (Map Int Int)))
  :assumption (forall ((i Int)) (implies (in i (inds l))
                (and (in i (domain m)) (= (apply m i) (nth i l)))))
  :formula (exists ((x Int)) (and (in x (elems l)) (not (in x (range m))))))

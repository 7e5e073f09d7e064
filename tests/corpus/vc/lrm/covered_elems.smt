; Every element x of k stands at some position i of l: then x = nth i l is in elems l.
(benchmark covered_elems
  :logic LRM
  :status unsat
  :extrafuns ((k (List Int)) (l (List Int)))
  :assumption (forall ((x Int)) (implies (in x (elems k))
                (exists ((i Int)) (and (in i (inds l)) (= (nth i l) x)))))
  :formula (exists ((x Int)) (and (in x (elems k)) (not (in x (elems l))))))

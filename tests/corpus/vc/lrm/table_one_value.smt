; Each row (i, x) of table has a position of l and its element: two rows (i, x), (i, y)
; give x = nth i l = y.
(benchmark table_one_value
  :logic LRM
  :status unsat
  :extrafuns ((l (List Int)) (table (Set ((ind Tuple 2) Int Int))))
  :assumption (forall ((i Int) (x Int)) (implies (in ((ind tuple 2) i x) table)
                                                 (and (in i (inds l)) (= x (nth i l)))))
  :formula (exists ((i Int) (x Int) (y Int))
    (and (in ((ind tuple 2) i x) table) (in ((ind tuple 2) i y) table) (not (= x y)))))

; The rows (i, x) of table have positions of l, their values not constrained (forgotten).
; Claim: no position has two values. Falsified by l = [0], table = {(0, 0), (0, 1)}.
(benchmark falsified_table_one_value
  :logic LRM
  :status sat
  :extrafuns ((l (List Int)) (table (Set ((ind Tuple 2) Int Int))))
  :assumption (forall ((i Int) (x Int)) (implies (in ((ind tuple 2) i x) table)
                                                 (in i (inds l))))
  :formula (exists ((i Int) (x Int) (y Int))
    (and (in ((ind tuple 2) i x) table) (in ((ind tuple 2) i y) table) (not (= x y)))))

; Lists of truth values: [true] and [false] differ, and nth reads back formulas.
(benchmark bool_list_distinct
  :logic ListWithLength
  :status unsat
  :extrafuns ((p Bool) (l (List Bool)))
  :assumption (= l (cons p (not p) (as nil (List Bool))))
  :formula (or (= (cons true (as nil (List Bool))) (cons false (as nil (List Bool))))
               (= (nth 0 l) (nth 1 l))
               (not (xor (head l) (nth 1 l)))))

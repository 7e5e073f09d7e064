; Both truth values in one set, cardinality exactly at the bound 2.
(benchmark sat_bool_set_both
  :logic FiniteSetWithCard
  :status sat
  :extrafuns ((s (Set Bool)))
  :formula (and (in true s) (in false s) (= (card s) 2) (= s (insert true false (as emptySet (Set Bool))))))

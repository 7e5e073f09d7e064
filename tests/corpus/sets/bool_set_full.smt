; A set of truth values that holds both values has exactly two elements.
(benchmark bool_set_full
  :logic FiniteSetWithCard
  :status unsat
  :extrafuns ((s (Set Bool)))
  :assumption (in true s)
  :assumption (in false s)
  :formula (not (= (card s) 2)))

; No set of truth values has three elements.
(benchmark bool_set_bound
  :logic FiniteSetWithCard
  :status unsat
  :extrafuns ((s (Set Bool)) (p Bool))
  :assumption (in p s)
  :formula (> (card s) 2))

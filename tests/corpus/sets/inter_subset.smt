; The intersection is a subset of each operand; the union contains each.
(benchmark inter_subset
  :logic FiniteSetWithCard
  :status unsat
  :extrafuns ((a (Set Int)) (b (Set Int)))
  :formula (not (and (subset (inter a b) a) (subset (inter a b) b) (subset a (union a b)))))

; The union is no larger than its two parts together.
(benchmark card_union_bound
  :logic FiniteSetWithCard
  :status unsat
  :extrafuns ((a (Set Int)) (b (Set Int)))
  :formula (not (<= (card (union a b)) (+ (card a) (card b)))))

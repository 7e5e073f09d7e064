; Claim: the union of two sets has as many elements as both together.
; Falsified by overlapping sets: a = b = {0} gives |a u b| = 1 but |a| + |b| = 2.
(benchmark falsified_union_card_is_sum
  :logic FiniteSetWithCard
  :status sat
  :extrafuns ((a (Set Int)) (b (Set Int)))
  :assumption (> (card a) 0)
  :formula (not (= (card (union a b)) (+ (card a) (card b)))))

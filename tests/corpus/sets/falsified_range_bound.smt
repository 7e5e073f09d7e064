; Claim: a set of numbers between 0 and 2 has at most 2 elements (off by one).
; Falsified by s = {0, 1, 2}: every member lies in 0 .. 2 and |s| = 3.
(benchmark falsified_range_bound
  :logic FiniteSetWithCard
  :status sat
  :extrafuns ((s (Set Int)))
  :assumption (forall ((x Int)) (implies (in x s) (and (<= 0 x) (<= x 2))))
  :formula (> (card s) 2))

; Members of s lie in 0 .. 2: s is a subset of {0, 1, 2}, so it has at most three members.
(benchmark digits_bound
  :logic FiniteSetWithCard
  :status unsat
  :extrafuns ((s (Set Int)))
  :assumption (forall ((x Int)) (implies (in x s) (and (<= 0 x) (< x 3))))
  :formula (> (card s) 3))

; Members of s lie in 0 .. 3, the bound written inclusive (off by one). Claim: s has at
; most three members. Falsified by s = {0, 1, 2, 3}.
(benchmark falsified_digits_bound_inclusive
  :logic FiniteSetWithCard
  :status sat
  :extrafuns ((s (Set Int)))
  :assumption (forall ((x Int)) (implies (in x s) (and (<= 0 x) (<= x 3))))
  :formula (> (card s) 3))

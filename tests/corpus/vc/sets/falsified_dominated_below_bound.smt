; Every member of s is at most some member of t, and t's members are at most 10 (the bound
; meant strict). Claim: s has no member of 10 or more. Falsified by s = t = {10}.
(benchmark falsified_dominated_below_bound
  :logic FiniteSetWithCard
  :status sat
  :extrafuns ((s (Set Int)) (t (Set Int)))
  :assumption (forall ((x Int)) (implies (in x s) (exists ((y Int)) (and (in y t) (<= x y)))))
  :assumption (forall ((y Int)) (implies (in y t) (<= y 10)))
  :formula (exists ((x Int)) (and (in x s) (>= x 10))))

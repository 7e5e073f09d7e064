; Every member x of s is at most some member y of t, and t's members are below 10: then
; x <= y < 10, so s has no member of 10 or more.
(benchmark dominated_below_bound
  :logic FiniteSetWithCard
  :status unsat
  :extrafuns ((s (Set Int)) (t (Set Int)))
  :assumption (forall ((x Int)) (implies (in x s) (exists ((y Int)) (and (in y t) (<= x y)))))
  :assumption (forall ((y Int)) (implies (in y t) (< y 10)))
  :formula (exists ((x Int)) (and (in x s) (>= x 10))))

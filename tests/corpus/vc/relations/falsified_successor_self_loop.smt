; Every node of s has a successor in s along r. Claim: then some node is its own successor.
; Falsified by s = {0, 1}, r = {(0, 1), (1, 0)}, a = 0.
(benchmark falsified_successor_self_loop
  :logic FiniteRelationWithCard
  :status sat
  :extrafuns ((s (Set Int)) (r (Set ((ind Tuple 2) Int Int))) (a Int))
  :assumption (forall ((x Int)) (implies (in x s)
                (exists ((y Int)) (and (in y s) (in ((ind tuple 2) x y) r)))))
  :assumption (in a s)
  :formula (forall ((x Int)) (not (in ((ind tuple 2) x x) r))))

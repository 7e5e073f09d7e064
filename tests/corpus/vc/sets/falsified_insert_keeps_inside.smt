; Graph search: visited stays inside reach. Claim: it still does after n is visited, the
; check that n is reachable forgotten. Falsified by visited = reach = {}, n = 0.
(benchmark falsified_insert_keeps_inside
  :logic FiniteSetWithCard
  :status sat
  :extrafuns ((visited (Set Int)) (reach (Set Int)) (n Int))
  :assumption (forall ((x Int)) (implies (in x visited) (in x reach)))
  :formula (exists ((x Int)) (and (in x (insert n visited)) (not (in x reach)))))

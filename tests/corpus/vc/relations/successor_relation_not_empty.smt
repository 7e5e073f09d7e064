; Every node of s has a successor in s along r, and a is in s: a's successor y gives the
; pair (a, y) of r, so r is not empty.
(benchmark successor_relation_not_empty
  :logic FiniteRelationWithCard
  :status unsat
  :extrafuns ((s (Set Int)) (r (Set ((ind Tuple 2) Int Int))) (a Int))
  :assumption (forall ((x Int)) (implies (in x s)
                (exists ((y Int)) (and (in y s) (in ((ind tuple 2) x y) r)))))
  :assumption (in a s)
  :formula (= r (as emptySet (Set ((ind Tuple 2) Int Int)))))

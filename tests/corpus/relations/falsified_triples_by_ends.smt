; Claim: triples that agree in their first and last components are equal.
; Falsified with Elem = {e1, e2}: t = (0, e1, true), u = (0, e2, true).
(benchmark falsified_triples_by_ends
  :logic FiniteRelationWithCard
  :status sat
  :extrasorts ((Elem 0))
  :extrafuns ((t ((ind Tuple 3) Int Elem Bool)) (u ((ind Tuple 3) Int Elem Bool)))
  :assumption (= ((ind project 3 1) t) ((ind project 3 1) u))
  :assumption (= ((ind project 3 3) t) ((ind project 3 3) u))
  :formula (distinct t u))

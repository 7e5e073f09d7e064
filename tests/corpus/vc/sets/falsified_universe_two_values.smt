; s holds every value of Elem and has at most three members. Claim: Elem has at most two
; values, so a, b and c are not all different. Falsified by Elem = s = {a, b, c}.
(benchmark falsified_universe_two_values
  :logic FiniteSetWithCard
  :status sat
  :extrasorts ((Elem 0))
  :extrafuns ((s (Set Elem)) (a Elem) (b Elem) (c Elem))
  :assumption (forall ((x Elem)) (in x s))
  :assumption (<= (card s) 3)
  :formula (distinct a b c))

; s holds every value of Elem and has at most two members: a, b and c are not all different.
; They are members of s; three different members would make card s at least 3.
(benchmark universe_two_values
  :logic FiniteSetWithCard
  :status unsat
  :extrasorts ((Elem 0))
  :extrafuns ((s (Set Elem)) (a Elem) (b Elem) (c Elem))
  :assumption (forall ((x Elem)) (in x s))
  :assumption (<= (card s) 2)
  :formula (distinct a b c))

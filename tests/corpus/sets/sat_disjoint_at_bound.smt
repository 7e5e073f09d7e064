; Cardinality of a union exactly at its upper bound; sets of distinct user elements.
(benchmark sat_disjoint_at_bound
  :logic FiniteSetWithCard
  :status sat
  :extrasorts ((Elem 0))
  :extrafuns ((a (Set Elem)) (b (Set Elem)) (x Elem) (y Elem) (z Elem))
  :formula (and (distinct x y z) (in x a) (in y a) (in z b)
                (= (card (union a b)) (+ (card a) (card b))) (>= (card a) 2) (>= (card b) 1)))

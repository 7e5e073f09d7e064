; All four sets of truth values are different members of one set.
(benchmark sat_sets_of_bool_sets
  :logic FiniteSetWithCard
  :status sat
  :extrafuns ((t (Set (Set Bool))))
  :formula (let ((e (as emptySet (Set Bool))))
    (and (= t (insert e (insert true e) (insert false e) (insert true false e) (as emptySet (Set (Set Bool)))))
         (= (card t) 4))))

; All four pairs of truth values, in one relation of cardinality 4.
(benchmark sat_bool_pairs
  :logic FiniteRelationWithCard
  :status sat
  :extrafuns ((R (Set ((ind Tuple 2) Bool Bool))))
  :formula (and (in ((ind tuple 2) true true) R) (in ((ind tuple 2) true false) R)
                (in ((ind tuple 2) false true) R) (in ((ind tuple 2) false false) R)
                (= (card R) 4)))

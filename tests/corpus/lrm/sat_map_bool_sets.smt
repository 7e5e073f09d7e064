; A map whose range holds all four sets of truth values.
(benchmark sat_map_bool_sets
  :logic LRM
  :status sat
  :extrafuns ((m (Map Int (Set Bool))))
  :formula (and (= (card (range m)) 4) (= (card (domain m)) 4)
                (in (as emptySet (Set Bool)) (range m))
                (in (insert true false (as emptySet (Set Bool))) (range m))))

; A map to truth values whose range holds both values; empty map beside it.
(benchmark sat_bool_range
  :logic FiniteMap
  :status sat
  :extrafuns ((m (Map Int Bool)) (e (Map Int Bool)))
  :formula (and (= (card (range m)) 2) (= (card (domain m)) 2) (in true (range m)) (in false (range m))
                (= e (as emptyMap (Map Int Bool))) (= (range e) (as emptySet (Set Bool)))
                (= (restrict m (as emptySet (Set Int))) e) (not (= m e))))

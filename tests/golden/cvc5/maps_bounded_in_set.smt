; A set of maps of a sort with nine maps: an enumeration of the nine, with tables.
(benchmark maps_bounded_in_set
  :logic FiniteMap
  :status unsat
  :extrafuns ((s (Set (Map Bool Bool))))
  :formula (= (card s) 10))

(benchmark nested
:logic FiniteMap
:extrafuns ((m (Map Int Bool)) (ss (Set (Set Int))))
:formula (and (apply m 1) (in (as emptySet (Set Int)) ss))
)

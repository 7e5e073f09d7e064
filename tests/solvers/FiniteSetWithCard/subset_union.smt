(benchmark subset_union
:logic FiniteSetWithCard
:status unsat
:extrafuns ((a (Set Int)) (b (Set Int)))
:formula (not (subset a (union a b))))

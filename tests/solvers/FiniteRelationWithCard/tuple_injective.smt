(benchmark tuple_injective
:logic FiniteRelationWithCard
:status unsat
:extrafuns ((a Int) (b Int) (c Int) (d Int))
:formula (and (= ((ind tuple 2) a b) ((ind tuple 2) c d)) (not (= a c))))

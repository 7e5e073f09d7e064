(benchmark clash4
:logic FiniteSetWithCard
:extrasorts ((Pair 1) (Pair_Int 0))
:extrafuns ((p (Pair Int)) (q Pair_Int))
:formula (= p p)
)

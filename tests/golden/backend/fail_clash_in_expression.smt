(benchmark clash5
:logic FiniteSetWithCard
:extrasorts ((Pair 1) (Pair_Int 0))
:extrafuns ((q Pair_Int))
:assumption (let ((y q)) (= y q))
:formula (forall ((x (Pair Int))) (= x x))
)

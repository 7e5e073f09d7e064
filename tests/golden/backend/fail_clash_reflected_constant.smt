(benchmark clash5
:logic FiniteSetWithCard
:extrafuns ((reflectedTrue Int))
:formula (= reflectedTrue 0)
)

(benchmark missing
:logic FiniteSetWithCard
:extrafuns ((s (Set Int)))
:formula (= s s)
)

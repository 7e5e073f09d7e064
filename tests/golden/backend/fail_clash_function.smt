(benchmark clash2
:logic FiniteSetWithCard
:extrafuns ((s (Set Int)) (in_Set_Int Int))
:formula (= s s)
)

(benchmark clash1
:logic FiniteSetWithCard
:extrasorts ((Set_Elem 0) (Elem 0))
:extrafuns ((s (Set Elem)) (t Set_Elem))
:formula (= s s)
)

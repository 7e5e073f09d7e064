(benchmark ex
:logic FiniteSetWithCard
:extrasorts ((Elem 0))
:extrafuns ((a Elem) (s (Set Elem)))
:formula (in a s)
)

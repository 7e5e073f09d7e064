(benchmark member_of_nonempty
:logic FiniteSetWithCard
:status sat
:extrafuns ((x Int) (s (Set Int)))
:formula (and (in x s) (>= (card s) 1)))

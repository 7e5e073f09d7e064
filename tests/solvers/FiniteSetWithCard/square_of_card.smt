(benchmark square_of_card
:logic FiniteSetWithCard
:status unsat
:extrafuns ((s (Set Int)))
:formula (< (* (card s) (card s)) 0))

(benchmark empty_card
:logic FiniteSetWithCard
:status unsat
:extrafuns ((x Int))
:formula (or (not (= (card (as emptySet (Set Int))) 0)) (in x (as emptySet (Set Int)))))

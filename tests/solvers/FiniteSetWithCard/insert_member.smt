(benchmark insert_member
:logic FiniteSetWithCard
:status unsat
:extrasorts ((Elem 0))
:extrafuns ((x Elem) (s (Set Elem)))
:formula (not (in x (insert x s))))

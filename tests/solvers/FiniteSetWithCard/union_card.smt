(benchmark union_card
:logic FiniteSetWithCard
:status unsat
:extrafuns ((a (Set Int)) (b (Set Int)))
:formula (not (<= (card (union a b)) (+ (card a) (card b)))))

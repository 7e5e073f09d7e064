(benchmark product_of_one_set
:logic FiniteRelationWithCard
:status unsat
:extrafuns ((s (Set Int)) (r (Set ((ind Tuple 1) Int))))
:assumption (= r ((ind product 1) s))
:formula (and (in 5 s) (not (in ((ind tuple 1) 5) r))))

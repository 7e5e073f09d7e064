(benchmark product_member
:logic FiniteRelationWithCard
:status unsat
:extrasorts ((A 0) (B 0))
:extrafuns ((a A) (b B) (s (Set A)) (t (Set B)))
:formula (and (in a s) (in b t) (not (in ((ind tuple 2) a b) ((ind product 2) s t)))))

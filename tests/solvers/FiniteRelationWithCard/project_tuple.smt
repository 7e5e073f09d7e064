(benchmark project_tuple
:logic FiniteRelationWithCard
:status unsat
:extrasorts ((A 0) (B 0))
:extrafuns ((a A) (b B))
:formula (not (and (= ((ind project 2 1) ((ind tuple 2) a b)) a)
                   (= ((ind project 2 2) ((ind tuple 2) a b)) b))))

(benchmark pair_in_relation
:logic FiniteRelationWithCard
:status sat
:extrafuns ((r (Set ((ind Tuple 2) Int Int))) (a Int))
:formula (in ((ind tuple 2) a (+ a 1)) r))

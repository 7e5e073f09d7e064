(benchmark empty_domain
:logic FiniteMap
:status unsat
:extrasorts ((K 0))
:extrafuns ((k K))
:formula (in k (domain (as emptyMap (Map K Int)))))

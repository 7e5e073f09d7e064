(benchmark domain_overwrite
:logic FiniteMap
:status unsat
:extrafuns ((m (Map Int Int)) (k Int) (v Int))
:formula (not (in k (domain (overwrite m k v)))))

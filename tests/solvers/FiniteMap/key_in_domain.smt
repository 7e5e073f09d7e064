(benchmark key_in_domain
:logic FiniteMap
:status sat
:extrafuns ((m (Map Int Int)) (k Int))
:formula (and (in k (domain m)) (> (apply m k) 0)))

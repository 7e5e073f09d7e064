(benchmark maps
:logic FiniteMap
:extrasorts ((K 0) (V 0))
:extrafuns ((m (Map K V)) (k K))
:formula (in k (domain (overwrite m k (apply m k))))
)

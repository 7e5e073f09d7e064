(benchmark maps
:logic FiniteMap
:extrasorts ((K 0) (V 0))
:extrafuns ((m (Map K V)) (k K) (v V))
:formula (and (in k (domain (overwrite m (apply (as emptyMap (Map K V)) k)))) (= (apply m k) v))
)

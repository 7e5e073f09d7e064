(benchmark apply_overwrite
:logic FiniteMap
:status unsat
:extrasorts ((K 0) (V 0))
:extrafuns ((m (Map K V)) (k K) (v V))
:formula (not (= (apply (overwrite m k v) k) v)))

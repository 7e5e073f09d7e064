(benchmark lrm
:logic LRM
:extrasorts ((Elem 0))
:extrafuns ((l (List Elem)))
:formula (= l l)
)

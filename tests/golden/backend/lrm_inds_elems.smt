(benchmark lrm2
:logic LRM
:extrasorts ((Elem 0))
:extrafuns ((l (List Elem)))
:formula (and (in 0 (inds l)) (= (elems l) (elems l)))
)

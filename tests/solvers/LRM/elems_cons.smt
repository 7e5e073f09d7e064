(benchmark elems_cons
:logic LRM
:status unsat
:extrasorts ((Elem 0))
:extrafuns ((x Elem) (l (List Elem)))
:formula (not (in x (elems (cons x l)))))

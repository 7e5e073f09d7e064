(benchmark inds_of_cons
:logic LRM
:status unsat
:extrafuns ((x Int) (l (List Int)))
:formula (not (in 0 (inds (cons x l)))))

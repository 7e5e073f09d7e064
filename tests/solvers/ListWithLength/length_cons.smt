(benchmark length_cons
:logic ListWithLength
:status unsat
:extrasorts ((Elem 0))
:extrafuns ((x Elem) (l (List Elem)))
:formula (not (= (length (cons x l)) (+ (length l) 1))))

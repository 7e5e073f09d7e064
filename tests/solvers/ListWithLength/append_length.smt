(benchmark append_length
:logic ListWithLength
:status unsat
:extrasorts ((Elem 0))
:extrafuns ((l (List Elem)) (m (List Elem)))
:formula (not (= (length (append l m)) (+ (length l) (length m)))))

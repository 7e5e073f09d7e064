(benchmark head_tail
:logic ListWithLength
:status unsat
:extrafuns ((x Int) (l (List Int)))
:formula (or (not (= (head (cons x l)) x)) (not (= (tail (cons x l)) l))))

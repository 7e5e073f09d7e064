(benchmark nth_of_cons
:logic ListWithLength
:status unsat
:extrafuns ((x Int) (y Int) (l (List Int)))
:formula (not (= (nth 0 (cons x (cons y l))) x)))

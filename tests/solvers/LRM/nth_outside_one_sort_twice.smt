(benchmark nth_outside_one_sort_twice
:logic LRM
:status unsat
:extrasorts ((Ints (Set Int)))
:extrafuns ((l (List (Set Int))) (m (List Ints)))
:assumption (= l m)
:formula (and (in 5 (nth (- 1) l)) (not (in 5 (nth (- 1) m)))))

(benchmark nth_outside_two_sorts
:logic LRM
:status sat
:extrafuns ((l (List (Set Int))) (m (List (Set ((ind Tuple 1) Int)))))
:assumption (= l (cons (insert 1 (as emptySet (Set Int))) (as nil (List (Set Int)))))
:assumption (= m (cons (insert ((ind tuple 1) 1) (as emptySet (Set ((ind Tuple 1) Int))))
                       (as nil (List (Set ((ind Tuple 1) Int))))))
:formula (and (in 5 (nth (- 1) l)) (not (in ((ind tuple 1) 5) (nth (- 1) m)))))

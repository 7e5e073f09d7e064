(benchmark apply_outside_one_sort_twice
:logic LRM
:status unsat
:extrasorts ((Rows (Set ((ind Tuple 1) Int))))
:formula (and (= (apply (as emptyMap (Map Rows Int)) (as emptySet Rows)) 1)
              (= (apply (as emptyMap (Map (Set ((ind Tuple 1) Int)) Int))
                        (as emptySet (Set ((ind Tuple 1) Int))))
                 2)))

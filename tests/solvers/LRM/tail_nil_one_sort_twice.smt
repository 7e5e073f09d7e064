(benchmark tail_nil_one_sort_twice
:logic LRM
:status unsat
:extrasorts ((Row ((ind Tuple 1) Int)))
:formula (and (= (tail (as nil (List (Set Row)))) (as nil (List (Set Row))))
              (not (= (tail (as nil (List (Set ((ind Tuple 1) Int)))))
                      (as nil (List (Set ((ind Tuple 1) Int))))))))

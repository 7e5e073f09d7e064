(benchmark head_nil_one_sort_twice
:logic LRM
:status unsat
:extrasorts ((Ints (Set Int)))
:formula (and (in 5 (head (as nil (List (Set Int)))))
              (not (in 5 (head (as nil (List Ints)))))))

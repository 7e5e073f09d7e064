(benchmark head_nil_two_sorts
:logic LRM
:status sat
:formula (and (in 5 (head (as nil (List (Set Int)))))
              (not (in ((ind tuple 1) 5) (head (as nil (List (Set ((ind Tuple 1) Int)))))))))

(benchmark tail_nil_two_sorts
:logic LRM
:status sat
:formula (and (= (tail (as nil (List (Set Int)))) (as nil (List (Set Int))))
              (not (= (tail (as nil (List (Set ((ind Tuple 1) Int)))))
                      (as nil (List (Set ((ind Tuple 1) Int))))))))

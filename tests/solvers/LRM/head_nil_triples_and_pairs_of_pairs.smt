(benchmark head_nil_triples_and_pairs_of_pairs
:logic LRM
:status sat
:formula (and (in ((ind tuple 3) 1 2 3) (head (as nil (List (Set ((ind Tuple 3) Int Int Int))))))
              (not (in ((ind tuple 2) 1 ((ind tuple 2) 2 3))
                       (head (as nil (List (Set ((ind Tuple 2) Int ((ind Tuple 2) Int Int))))))))))

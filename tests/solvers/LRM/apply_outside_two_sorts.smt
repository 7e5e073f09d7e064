(benchmark apply_outside_two_sorts
:logic LRM
:status sat
:formula (and (= (apply (as emptyMap (Map (Set Int) Int)) (as emptySet (Set Int))) 1)
              (= (apply (as emptyMap (Map (Set ((ind Tuple 1) Int)) Int))
                        (as emptySet (Set ((ind Tuple 1) Int))))
                 2)))

(benchmark carrier_two_sorts
:logic FiniteRelationWithCard
:status sat
:extrasorts ((Box 1))
:extrafuns ((a (Box (Set Int))) (b (Box (Set Int)))
            (c (Box (Set ((ind Tuple 1) Int)))) (d (Box (Set ((ind Tuple 1) Int))))
            (e (Box (Set ((ind Tuple 1) Int)))))
:assumption (forall ((x (Box (Set Int)))) (or (= x a) (= x b)))
:assumption (distinct a b)
:formula (distinct c d e))

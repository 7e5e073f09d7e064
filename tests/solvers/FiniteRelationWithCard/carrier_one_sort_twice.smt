(benchmark carrier_one_sort_twice
:logic FiniteRelationWithCard
:status unsat
:extrasorts ((Box 1) (Ints (Set Int)))
:extrafuns ((a (Box (Set Int))) (b (Box (Set Int)))
            (c (Box Ints)) (d (Box Ints)) (e (Box Ints)))
:assumption (forall ((x (Box (Set Int)))) (or (= x a) (= x b)))
:assumption (distinct a b)
:formula (distinct c d e))

(benchmark rel
:logic FiniteRelationWithCard
:extrasorts ((Elem 0))
:extrafuns ((e Elem) (r (Set ((ind Tuple 2) Int Elem))) (si (Set Int)) (se (Set Elem)))
:formula (and (in ((ind tuple 2) 1 e) r)
              (= ((ind project 2 2) ((ind tuple 2) 1 e)) e)
              (subset ((ind product 2) si se) r))
)

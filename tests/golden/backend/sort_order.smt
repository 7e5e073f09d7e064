(benchmark order
:logic FiniteSetWithCard
:extrasorts ((A 0) (B 0) (Pair 2) (C 0) (D 0) (E 0))
:extrafuns ((p (Pair A B)) (g C D) (q B))
:assumption (= p p)
:formula (and (= q q) (forall ((s (Set E))) true))
)

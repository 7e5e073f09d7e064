; Sets of tuples of tuples: component sets first, recursively, then the products;
; tuples of arity 1 and 3; a tuple sort that occurs only inside another sort.
(benchmark nestedtuples
:logic FiniteRelationWithCard
:extrasorts ((A 0) (B 0))
:extrafuns ((x ((ind Tuple 1) A)) (y ((ind Tuple 3) A B Int)) (s (Set (Set ((ind Tuple 2) A ((ind Tuple 1) B))))))
:formula (and (= x x) (= y y) (= s s))
)

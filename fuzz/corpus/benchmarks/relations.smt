(benchmark rel
:logic FiniteRelationWithCard
:extrasorts ((A 0) (B 0))
:extrafuns ((r (Set ((ind Tuple 2) A B))) (a A) (b B))
:formula (and (in ((ind tuple 2) a b) r) (= ((ind project 2 1) ((ind tuple 2) a b)) a)
              (subset ((ind product 2) (insert a emptySet) (insert b emptySet)) emptySet))
)

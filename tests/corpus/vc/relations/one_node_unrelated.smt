; s holds every node, r relates exactly the different nodes, and s has one member: a and b
; are related only if they differ, but both are in s, which has one member.
(benchmark one_node_unrelated
  :logic FiniteRelationWithCard
  :status unsat
  :extrasorts ((Node 0))
  :extrafuns ((s (Set Node)) (r (Set ((ind Tuple 2) Node Node))) (a Node) (b Node))
  :assumption (forall ((x Node)) (in x s))
  :assumption (forall ((x Node) (y Node)) (= (in ((ind tuple 2) x y) r) (not (= x y))))
  :assumption (= (card s) 1)
  :formula (in ((ind tuple 2) a b) r))

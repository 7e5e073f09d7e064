; s holds every node, r relates exactly the different nodes, and s has two members.
; Claim: a and b are not related. Falsified by Node = s = {a, b}, r = {(a, b), (b, a)}.
(benchmark falsified_two_nodes_differ
  :logic FiniteRelationWithCard
  :status sat
  :extrasorts ((Node 0))
  :extrafuns ((s (Set Node)) (r (Set ((ind Tuple 2) Node Node))) (a Node) (b Node))
  :assumption (forall ((x Node)) (in x s))
  :assumption (forall ((x Node) (y Node)) (= (in ((ind tuple 2) x y) r) (not (= x y))))
  :assumption (= (card s) 2)
  :formula (in ((ind tuple 2) a b) r))

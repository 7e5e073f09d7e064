; Union is commutative (set extensionality).
(benchmark union_commutes
  :logic FiniteSetWithCard
  :status unsat
  :extrasorts ((Elem 0))
  :extrafuns ((a (Set Elem)) (b (Set Elem)))
  :formula (not (= (union a b) (union b a))))

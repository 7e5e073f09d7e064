; Claim: disjointness is transitive.
; Falsified with Elem = {e}: a = {e}, b = {}, c = {e}; a, b and b, c are
; disjoint, a and c share e. The flag p is true.
(benchmark falsified_disjoint_transitive
  :logic FiniteSetWithCard
  :status sat
  :extrasorts ((Elem 0))
  :extrafuns ((disjoint ((s (Set Elem)) (t (Set Elem))) (= (inter s t) (as emptySet (Set Elem))))
              (a (Set Elem)) (b (Set Elem)) (c (Set Elem)) (p Bool))
  :assumption (= p (and (disjoint a b) (disjoint b c)))
  :formula (and p (not (disjoint a c))))

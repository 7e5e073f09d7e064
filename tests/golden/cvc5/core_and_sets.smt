; Every set operation over Int, Bool and a declared sort; the core
; connectives, integer arithmetic, distinct of one argument, and a set of
; Bool whose cardinality needs the option sets-ext.
(benchmark core_and_sets
  :logic FiniteSetWithCard
  :status sat
  :extrasorts ((U 0) (Pair 2))
  :extrafuns ((s (Set Int)) (t (Set Int)) (b (Set Bool)) (u (Set U)) (e U) (p (Pair Int U))
              (x Int) (q Bool))
  :assumption (and (subset (inter s t) (union s t) (union s t t))
                   (= (card (setminus s t)) (- (* 2 x) (- 1)))
                   (in x (insert 1 2 (as emptySet (Set Int)))))
  :assumption (xor q (implies q (ite q (> x 0) (<= x 7))) (distinct x))
  :formula (and (= (card b) 2) (in q b) (in e u) (not (distinct e e e)) (= p p) (< 0 1 2)))

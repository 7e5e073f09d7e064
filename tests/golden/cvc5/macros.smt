; Macros become definitions (their axioms are no assertions), also with a
; let around a term in the body, or with a quantifier.
(benchmark macros
  :logic FiniteSetWithCard
  :status sat
  :extrafuns ((a Int)
              (twice ((x Int)) (let ((y (+ x x))) y))
              (nonneg ((s (Set Int))) (forall ((x Int)) (implies (in x s) (>= x 0)))))
  :assumption (> a 0)
  :formula (and (= (twice a) 10) (nonneg (insert a (as emptySet (Set Int))))))

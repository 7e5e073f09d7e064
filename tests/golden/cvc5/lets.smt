; Lets around terms are eliminated; a let around a formula stays, with its
; bindings in parallel.
(benchmark lets
  :logic FiniteSetWithCard
  :extrafuns ((a Int) (p Int Bool))
  :assumption (let ((x 0) (f (p a))) (and f (= x a)))
  :assumption (= a (let ((y (+ a 1))) (+ y y)))
  :formula (forall ((z Int)) (let ((w z)) (let ((v (p w)) (w (p z))) (and v w)))))

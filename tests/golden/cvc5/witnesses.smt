; Witness constants: which quantifiers an assumption or the formula loses, each for constants
; named after its variables (x_witness is declared, so the witnesses of x are numbered), and
; which it keeps.
(benchmark witnesses
  :logic FiniteSetWithCard
  :extrafuns ((s (Set Int)) (x_witness Int) (p Int Bool)
              (succeeds ((n Int)) (exists ((m Int)) (= m (+ n 1)))))
  ; Lost: an exists at the top, whose variable is used inside a forall that stays.
  :assumption (exists ((x Int)) (forall ((y Int)) (implies (in y s) (< y x))))
  ; Lost: a forall under not, each of its variables its own constant.
  :assumption (not (forall ((x Int) (y Int)) (p (- x y))))
  ; Lost: a forall before implies, an exists after it.
  :assumption (implies (forall ((z Int)) (p z)) (exists ((w Int)) (in w s)))
  ; Kept: an exists under not, a forall at the top (and the exists inside it), an exists in
  ; the condition of an ite, on a side of an equivalence and in the body of a let.
  :assumption (not (exists ((a Int)) (p a)))
  :assumption (forall ((b Int)) (exists ((c Int)) (< b c)))
  :assumption (ite (exists ((d Int)) (p d)) (p 0) (p 1))
  :assumption (= (p 2) (exists ((e Int)) (p e)))
  :assumption (let ((t (p 3))) (and t (exists ((f Int)) (p f))))
  ; Lost: an exists under or, and a chain of them.
  :formula (and (or (p 5) (exists ((g Int) (h Int)) (and (p g) (p h))))
                (exists ((x Int)) (exists ((y Int)) (and (succeeds x) (= x y))))))

; r is symmetric, and it stays so when both (a, b) and (b, a) are added: a pair of the new
; relation is one of these two, whose reverse is the other, or a pair of r.
(benchmark insert_keeps_symmetric
  :logic FiniteRelationWithCard
  :status unsat
  :extrasorts ((Pair ((ind Tuple 2) Int Int)))
  :extrafuns ((r (Set Pair)) (a Int) (b Int))
  :assumption (forall ((x Int) (y Int))
                (implies (in ((ind tuple 2) x y) r) (in ((ind tuple 2) y x) r)))
  :formula (let ((r2 (insert ((ind tuple 2) a b) ((ind tuple 2) b a) r)))
    (exists ((x Int) (y Int))
      (and (in ((ind tuple 2) x y) r2) (not (in ((ind tuple 2) y x) r2))))))

; r is symmetric. Claim: it stays so when the pair (a, b) is added alone.
; Falsified by r = {}, a = 0, b = 1: (0, 1) is added and (1, 0) is not.
(benchmark falsified_insert_keeps_symmetric
  :logic FiniteRelationWithCard
  :status sat
  :extrasorts ((Pair ((ind Tuple 2) Int Int)))
  :extrafuns ((r (Set Pair)) (a Int) (b Int))
  :assumption (forall ((x Int) (y Int))
                (implies (in ((ind tuple 2) x y) r) (in ((ind tuple 2) y x) r)))
  :formula (let ((r2 (insert ((ind tuple 2) a b) r)))
    (exists ((x Int) (y Int))
      (and (in ((ind tuple 2) x y) r2) (not (in ((ind tuple 2) y x) r2))))))

; r is functional (one y for each x). Claim: it stays so when (a, b) is added, the check that
; a has no image yet forgotten. Falsified by r = {(0, 0)}, a = 0, b = 1.
(benchmark falsified_insert_keeps_functional
  :logic FiniteRelationWithCard
  :status sat
  :extrafuns ((r (Set ((ind Tuple 2) Int Int))) (a Int) (b Int))
  :assumption (forall ((x Int) (y Int) (z Int))
                (implies (and (in ((ind tuple 2) x y) r) (in ((ind tuple 2) x z) r)) (= y z)))
  :formula (let ((r2 (insert ((ind tuple 2) a b) r)))
    (exists ((x Int) (y Int) (z Int))
      (and (in ((ind tuple 2) x y) r2) (in ((ind tuple 2) x z) r2) (not (= y z))))))

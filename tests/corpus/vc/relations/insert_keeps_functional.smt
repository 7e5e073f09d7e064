; r is functional and a has no image in r: r with (a, b) is functional. Two pairs (x, y),
; (x, z) of it with y /= z: not both from r; if one is (a, b), x = a and the other is
; (a, b) too (a has none in r), so y = z.
(benchmark insert_keeps_functional
  :logic FiniteRelationWithCard
  :status unsat
  :extrafuns ((r (Set ((ind Tuple 2) Int Int))) (a Int) (b Int))
  :assumption (forall ((x Int) (y Int) (z Int))
                (implies (and (in ((ind tuple 2) x y) r) (in ((ind tuple 2) x z) r)) (= y z)))
  :assumption (forall ((y Int)) (not (in ((ind tuple 2) a y) r)))
  :formula (let ((r2 (insert ((ind tuple 2) a b) r)))
    (exists ((x Int) (y Int) (z Int))
      (and (in ((ind tuple 2) x y) r2) (in ((ind tuple 2) x z) r2) (not (= y z))))))

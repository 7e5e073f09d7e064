; Claim: after removing x from s and adding y, x is no longer in the set.
; Falsified when y is x: x = y = 0, s = {} gives t = {0}, which holds x.
(benchmark falsified_remove_then_add
  :logic FiniteSetWithCard
  :status sat
  :extrafuns ((s (Set Int)) (x Int) (y Int))
  :formula (let ((t (insert y (setminus s (insert x (as emptySet (Set Int)))))))
    (in x t)))

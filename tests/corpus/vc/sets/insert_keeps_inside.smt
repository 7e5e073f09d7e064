; Graph search: visited stays inside reach, and n is in reach: so is every member of
; insert n visited (it is n, or a member of visited).
(benchmark insert_keeps_inside
  :logic FiniteSetWithCard
  :status unsat
  :extrafuns ((visited (Set Int)) (reach (Set Int)) (n Int))
  :assumption (forall ((x Int)) (implies (in x visited) (in x reach)))
  :assumption (in n reach)
  :formula (exists ((x Int)) (and (in x (insert n visited)) (not (in x reach)))))

; An ordered relation: every pair increases, so (3, 2) is not in it.
(benchmark quantified_relation
  :logic FiniteRelationWithCard
  :status unsat
  :extrafuns ((R (Set ((ind Tuple 2) Int Int))))
  :assumption (forall ((t ((ind Tuple 2) Int Int))) (implies (in t R) (< ((ind project 2 1) t) ((ind project 2 2) t))))
  :formula (in ((ind tuple 2) 3 2) R))

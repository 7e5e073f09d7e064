; A pair in the union of two relations and not in the first is in the second.
(benchmark relation_union
  :logic FiniteRelationWithCard
  :status unsat
  :extrafuns ((R (Set ((ind Tuple 2) Int Int))) (S (Set ((ind Tuple 2) Int Int))) (t ((ind Tuple 2) Int Int)))
  :assumption (in t (union R S))
  :assumption (not (in t R))
  :formula (not (in t (setminus (union R S) R))))

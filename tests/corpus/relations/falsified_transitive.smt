; Claim: a relation over A that holds (1, 2) and (2, 3) holds (1, 3).
; Falsified by A = {1, 2, 3}, R = {(1, 2), (2, 3)}.
(benchmark falsified_transitive
  :logic FiniteRelationWithCard
  :status sat
  :extrafuns ((R (Set ((ind Tuple 2) Int Int))) (A (Set Int)))
  :assumption (subset R ((ind product 2) A A))
  :formula (and (in ((ind tuple 2) 1 2) R) (in ((ind tuple 2) 2 3) R)
                (not (in ((ind tuple 2) 1 3) R))))

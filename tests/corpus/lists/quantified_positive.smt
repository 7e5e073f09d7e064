; If every element is positive, so is the head of a list that is not empty.
(benchmark quantified_positive
  :logic ListWithLength
  :status unsat
  :extrafuns ((l (List Int)))
  :assumption (forall ((i Int)) (implies (and (<= 0 i) (< i (length l))) (> (nth i l) 0)))
  :assumption (> (length l) 0)
  :formula (<= (head l) 0))

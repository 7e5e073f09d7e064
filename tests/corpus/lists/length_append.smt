; The length of an append is the sum of the lengths.
(benchmark length_append
  :logic ListWithLength
  :status unsat
  :extrafuns ((l (List Int)) (m (List Int)) (k (List Int)))
  :formula (not (= (length (append l m k)) (+ (length l) (length m) (length k)))))

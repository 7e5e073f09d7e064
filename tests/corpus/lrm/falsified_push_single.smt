; Claim: after pushing x onto the list stored under k, that list has length 1.
; Falsified by m = {0 -> [1]}, k = 0, x = 2: the list under 0 is [2, 1].
(benchmark falsified_push_single
  :logic LRM
  :status sat
  :extrafuns ((m (Map Int (List Int))) (k Int) (x Int))
  :assumption (in k (domain m))
  :formula (let ((n (overwrite m k (cons x (apply m k)))))
    (not (= (length (apply n k)) 1))))

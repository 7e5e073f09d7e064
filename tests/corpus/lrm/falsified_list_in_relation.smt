; Claim: a list of pairs whose elements lie in a relation of one pair has length 1.
; Falsified by R = {(1, 2)}, l = [(1, 2), (1, 2)].
(benchmark falsified_list_in_relation
  :logic LRM
  :status sat
  :extrafuns ((R (Set ((ind Tuple 2) Int Int))) (l (List ((ind Tuple 2) Int Int))))
  :assumption (= (card R) 1)
  :assumption (subset (elems l) R)
  :assumption (> (length l) 0)
  :formula (not (= (length l) 1)))

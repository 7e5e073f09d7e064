; Lists with length: a macro, a let, a quantifier and an annotation.
(benchmark list_length
  :logic ListWithLength
  :extrafuns ((xs (List Int)) (ys (List Int))
              (twice ((n Int)) (+ n n)))
  :assumption (forall ((l (List Int))) (>= (length l) 0))
  :assumption (annot (= (length ys) (twice (length xs))) :named doubled)
  :formula (let ((k (length xs))) (and (> k 0) (< (length ys) k))))

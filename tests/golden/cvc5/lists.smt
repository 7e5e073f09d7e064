; Lists are sequences; head, tail and nth are defined once per list sort,
; head and tail of nil by constants of their own.
(benchmark lists
  :logic ListWithLength
  :status sat
  :extrasorts ((E 0))
  :extrafuns ((l (List Int)) (k (List Bool)) (m (List (List E))) (x Int))
  :formula (and (= (head (cons x 2 l)) (nth 0 (append l (as nil (List Int)) l)))
                (= (tail k) (cons true (as nil (List Bool))))
                (>= (length (head m)) (length (tail (tail m))))))

; head, tail and nth of nil are free of each other and of nil.
(benchmark sat_head_nth_nil
  :logic ListWithLength
  :status sat
  :extrafuns ((l (List Int)))
  :formula (let ((e (as nil (List Int))))
    (and (not (= (head e) (nth 0 e))) (not (= (tail e) e)) (= l (cons 1 e))
         (not (= (nth 1 l) (nth 0 (tail l)))))))

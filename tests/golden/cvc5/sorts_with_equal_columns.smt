; (Set Int) and (Set ((ind Tuple 1) Int)) are one relation sort in the
; script, as are sets of triples and of pairs holding a pair; what is free
; for each sort of the benchmark stays apart.
(benchmark sorts_with_equal_columns :logic LRM
  :extrasorts ((Box 1))
  :extrafuns ((a (Box (Set Int))) (b (Box (Set ((ind Tuple 1) Int))))
              (m (Map Int (Set Int))) (n (Map Int (Set ((ind Tuple 1) Int))))
              (p (Set ((ind Tuple 3) Int Int Int)))
              (q (Set ((ind Tuple 2) Int ((ind Tuple 2) Int Int)))))
  :assumption (in 5 (head (as nil (List (Set Int)))))
  :assumption (not (in ((ind tuple 1) 5) (head (as nil (List (Set ((ind Tuple 1) Int)))))))
  :assumption (in 5 (nth 3 (as nil (List (Set Int)))))
  :assumption (not (in ((ind tuple 1) 5) (nth 3 (as nil (List (Set ((ind Tuple 1) Int)))))))
  :assumption (= (head (as nil (List (Set ((ind Tuple 3) Int Int Int))))) p)
  :assumption (= (head (as nil (List (Set ((ind Tuple 2) Int ((ind Tuple 2) Int Int)))))) q)
  :formula (and (in 5 (apply m 0)) (not (in ((ind tuple 1) 5) (apply n 0)))))

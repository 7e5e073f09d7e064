(benchmark head_of_list_of_maps
  :logic LRM
  :status unsat
  :extrafuns ((l (List (Map Int Int))) (e (Map Int Int)))
  :formula (and (= (head l) (overwrite e 1 2)) (not (in 1 (domain (head l))))))

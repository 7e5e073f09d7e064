; A map to lists: the list stored under a key keeps its length.
(benchmark map_of_lists
  :logic LRM
  :status unsat
  :extrafuns ((m (Map Int (List Int))) (k Int) (l (List Int)))
  :formula (not (= (length (apply (overwrite m k (cons 0 l)) k)) (+ (length l) 1))))

; A list of pairs: the first projection of its head, and the pair is among its elements.
(benchmark list_of_pairs
  :logic LRM
  :status unsat
  :extrafuns ((l (List ((ind Tuple 2) Int Int))) (a Int) (b Int))
  :assumption (= l (cons ((ind tuple 2) a b) (as nil (List ((ind Tuple 2) Int Int)))))
  :formula (or (not (= ((ind project 2 1) (head l)) a))
               (not (in ((ind tuple 2) a b) (elems l)))))

; head and tail take a cons apart, and put together again give the list.
(benchmark head_tail_cons
  :logic ListWithLength
  :status unsat
  :extrasorts ((Elem 0))
  :extrafuns ((x Elem) (l (List Elem)) (m (List Elem)))
  :assumption (= m (cons x l))
  :formula (not (and (= (head m) x) (= (tail m) l) (= (cons (head m) (tail m)) m))))

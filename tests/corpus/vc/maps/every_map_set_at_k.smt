; For every map m and value v, overwrite m k v has the key k with the value v: the
; negation of that for all maps has no model.
(benchmark every_map_set_at_k
  :logic FiniteMap
  :status unsat
  :extrafuns ((k Int))
  :formula (not (forall ((m (Map Int Int)) (v Int))
                  (and (in k (domain (overwrite m k v)))
                       (= (apply (overwrite m k v) k) v)))))

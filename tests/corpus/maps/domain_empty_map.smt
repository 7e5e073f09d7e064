; The empty map has an empty domain and an empty range.
(benchmark domain_empty_map
  :logic FiniteMap
  :status unsat
  :extrafuns ((x Int))
  :formula (or (not (= (card (domain (as emptyMap (Map Int Int)))) 0))
               (in x (range (as emptyMap (Map Int Int))))))

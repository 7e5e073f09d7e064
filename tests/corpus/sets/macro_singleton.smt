; A macro for singletons: a singleton has one element.
(benchmark macro_singleton
  :logic FiniteSetWithCard
  :status unsat
  :extrafuns ((single ((x Int)) (insert x (as emptySet (Set Int)))) (n Int))
  :formula (or (not (= (card (single n)) 1)) (not (in n (single n)))))

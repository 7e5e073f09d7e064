; A map has no more values than keys.
(benchmark card_range_domain
  :logic FiniteMap
  :status unsat
  :extrafuns ((m (Map Int Int)))
  :formula (> (card (range m)) (card (domain m))))

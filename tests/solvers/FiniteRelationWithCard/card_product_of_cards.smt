(benchmark card_product_of_cards
  :status unsat
  :logic FiniteRelationWithCard
  :extrafuns ((s (Set Int)) (t (Set Int)))
  :formula (and (= (card s) 2) (= (card t) 3) (not (= (card ((ind product 2) s t)) 6))))

(benchmark card_product_sat
  :status sat
  :logic FiniteRelationWithCard
  :extrafuns ((s (Set Int)) (t (Set Int)))
  :formula (and (= (card s) 2) (= (card t) 3) (= (card ((ind product 2) s t)) 6)))

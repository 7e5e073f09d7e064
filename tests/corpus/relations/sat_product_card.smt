; A product of two sets of two elements, with its cardinality 4.
(benchmark sat_product_card
  :logic FiniteRelationWithCard
  :status sat
  :extrafuns ((A (Set Int)) (B (Set Int)))
  :formula (and (= (card A) 2) (= (card B) 2) (= (card ((ind product 2) A B)) 4)
                (in ((ind tuple 2) 1 2) ((ind product 2) A B))))

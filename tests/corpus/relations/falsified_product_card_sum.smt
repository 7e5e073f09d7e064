; Claim: a product has as many pairs as both factors have elements together.
; Falsified by A = {0}, B = {0}: the product {(0, 0)} has 1 pair, not 2.
(benchmark falsified_product_card_sum
  :logic FiniteRelationWithCard
  :status sat
  :extrafuns ((A (Set Int)) (B (Set Int)))
  :assumption (> (card A) 0)
  :formula (not (= (card ((ind product 2) A B)) (+ (card A) (card B)))))

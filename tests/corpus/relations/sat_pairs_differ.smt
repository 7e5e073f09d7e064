; Pairs with the same first component and different second components.
(benchmark sat_pairs_differ
  :logic FiniteRelationWithCard
  :status sat
  :extrafuns ((a Int) (b Int) (c Int) (R (Set ((ind Tuple 2) Int Int))))
  :formula (and (not (= b c)) (not (= ((ind tuple 2) a b) ((ind tuple 2) a c)))
                (= R (insert ((ind tuple 2) a b) ((ind tuple 2) a c) (as emptySet (Set ((ind Tuple 2) Int Int)))))
                (= (card R) 2)))

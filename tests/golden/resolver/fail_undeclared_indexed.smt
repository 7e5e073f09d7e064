(benchmark b :logic FiniteRelationWithCard :formula (= 1 ((ind project 2 3) ((ind tuple 2) 1 2))))

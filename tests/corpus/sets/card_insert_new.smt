; Inserting an element that is not yet there adds one.
(benchmark card_insert_new
  :logic FiniteSetWithCard
  :status unsat
  :extrafuns ((x Int) (s (Set Int)))
  :assumption (not (in x s))
  :formula (not (= (card (insert x s)) (+ (card s) 1))))

; Removing b from a removes at most |b| elements.
(benchmark setminus_card
  :logic FiniteSetWithCard
  :status unsat
  :extrafuns ((a (Set Int)) (b (Set Int)))
  :formula (< (card (setminus a b)) (- (card a) (card b))))

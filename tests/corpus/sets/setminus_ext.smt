; Removing b is removing the part of b inside a (set extensionality).
(benchmark setminus_ext
  :logic FiniteSetWithCard
  :status unsat
  :extrafuns ((a (Set Int)) (b (Set Int)))
  :formula (not (= (setminus a b) (setminus a (inter a b)))))

(benchmark places
  :logic FiniteSetWithCard
  :formula (not
    (forall ((x Int) (s (Set V)))
      (in x s))))

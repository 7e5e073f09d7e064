(benchmark quantifier
  :logic FiniteSetWithCard
  :formula (and true
    (exists (?x Int) (> ?x 0))))

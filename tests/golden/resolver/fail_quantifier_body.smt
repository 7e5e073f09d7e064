(benchmark b :logic LRM :formula (forall ((x Int)) (+ x 1)))

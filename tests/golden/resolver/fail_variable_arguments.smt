(benchmark b :logic LRM :extrafuns ((x Int)) :formula (forall ((x Int)) (x 1)))

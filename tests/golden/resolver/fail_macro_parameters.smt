(benchmark b :logic LRM :extrafuns ((g ((x Int) (x Int)) (+ x x))) :formula true)

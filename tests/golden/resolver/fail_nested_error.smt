(benchmark b :logic LRM :extrafuns ((f Int Int)) :formula (> (f (+ 1 (f (f true)))) 0))

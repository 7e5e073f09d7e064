(benchmark b :logic LRM :extrafuns ((g ((x V) (x Int)) x)) :formula true)

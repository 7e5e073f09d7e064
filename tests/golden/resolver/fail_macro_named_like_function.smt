(benchmark b :logic LRM :extrafuns ((c Int) (c ((x Int)) x)) :formula true)

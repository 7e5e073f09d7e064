(benchmark b :extrafuns ((c Int)) :logic LRM :formula true)

(benchmark b :logic LRM :extrafuns ((+ Int Int Int)) :formula true)

(benchmark b :logic LRM :formula (distinct 1 true))

(benchmark b :logic LRM :formula (< 1 2 true))

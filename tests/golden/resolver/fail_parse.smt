(benchmark b :logic LRM :formula (> 1 0)

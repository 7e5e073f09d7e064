(benchmark b :logic LRM :formula (> 1.5 1))

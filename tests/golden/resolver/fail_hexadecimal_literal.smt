(benchmark b :logic LRM :formula (> #hexFF 1))

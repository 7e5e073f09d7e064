(benchmark b :logic LRM :formula (> #bin101 1))

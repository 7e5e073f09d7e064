(benchmark b :logic LRM :formula (and true q))

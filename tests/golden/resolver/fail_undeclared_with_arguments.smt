(benchmark b :logic LRM :formula (or (f 1 true) false))

(benchmark b :logic LRM :extrasorts ((U 0)) :extrasorts ((U 1)) :formula true)

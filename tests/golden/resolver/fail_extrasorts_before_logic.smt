(benchmark b :extrasorts ((U 0)) :logic LRM :formula true)

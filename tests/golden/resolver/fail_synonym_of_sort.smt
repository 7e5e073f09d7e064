(benchmark b :logic LRM :extrasorts ((U 0) (U Int)) :formula true)

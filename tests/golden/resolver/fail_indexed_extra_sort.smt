(benchmark b :logic LRM :extrasorts (((ind U 1) 0)) :formula true)

(benchmark b :logic LRM :extrasorts (((ind S 2) Int)) :formula true)

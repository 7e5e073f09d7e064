(benchmark b :logic LRM :extrasorts ((U 0) (W 2147483648)) :formula true)

(benchmark b :logic ListWithLength :extrasorts ((Int 0)) :formula true)

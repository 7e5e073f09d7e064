(benchmark b :logic LRM :extrasorts ((S Int) (S 0)) :formula true)

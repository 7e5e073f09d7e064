(benchmark b :logic LRM :extrasorts ((S Int) (S Bool)) :formula true)

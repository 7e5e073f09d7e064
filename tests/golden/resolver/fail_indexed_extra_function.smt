(benchmark b :logic LRM :extrafuns (((ind f 1) Int Int)) :formula true)

(benchmark b :logic LRM :extrafuns (((ind m 1) ((x Int)) x)) :formula true)

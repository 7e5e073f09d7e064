(benchmark b :logic LRM :logic LRM :formula true)

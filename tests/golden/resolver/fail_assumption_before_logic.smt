(benchmark b :assumption true :logic LRM :formula true)

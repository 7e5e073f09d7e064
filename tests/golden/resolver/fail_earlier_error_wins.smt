(benchmark b :logic LRM :assumption (q 1))

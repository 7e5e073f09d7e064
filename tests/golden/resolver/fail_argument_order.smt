(benchmark b :logic LRM :formula (= p q))

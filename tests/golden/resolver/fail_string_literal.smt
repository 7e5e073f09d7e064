(benchmark b :logic LRM :formula (= "abc" 1))

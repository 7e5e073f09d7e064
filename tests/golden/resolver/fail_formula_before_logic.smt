(benchmark b :formula (= 1 1) :logic LRM)

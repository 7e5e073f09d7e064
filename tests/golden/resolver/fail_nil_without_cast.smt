(benchmark b :logic ListWithLength :formula (= (length nil) 0))

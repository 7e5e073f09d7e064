(benchmark b :logic ListWithLength :assumption (+ 1 2) :formula true)

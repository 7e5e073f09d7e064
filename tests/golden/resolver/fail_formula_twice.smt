(benchmark b :logic ListWithLength :formula true :formula false)

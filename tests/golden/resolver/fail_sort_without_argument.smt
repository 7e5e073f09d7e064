(benchmark b :logic ListWithLength :extrafuns ((l List)) :formula true)

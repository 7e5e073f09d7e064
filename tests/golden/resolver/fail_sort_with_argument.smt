(benchmark b :logic ListWithLength :extrafuns ((i (Int Int))) :formula true)

(benchmark stdin
  :logic ListWithLength
  :formula (= (length (as nil (List Int))) 0))

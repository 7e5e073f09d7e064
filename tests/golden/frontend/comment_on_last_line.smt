(benchmark b :logic FiniteSetWithCard :formula true)
; no line end
(benchmark b :logic FiniteSetWithCard :formula (flet ((f true)) f))

(benchmark b :logic FiniteSetWithCard :formula (f))

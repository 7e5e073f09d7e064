(benchmark b :logic FiniteSetWithCard :formula p) extra

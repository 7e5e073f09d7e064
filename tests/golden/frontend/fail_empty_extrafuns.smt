(benchmark b :logic FiniteSetWithCard :extrafuns () :formula true)

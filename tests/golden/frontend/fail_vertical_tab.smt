(benchmark b :logic FiniteSetWithCard:formula true)

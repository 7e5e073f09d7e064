(benchmark b :logic FiniteSetWithCard :formula (p é))

(benchmark b :logic FiniteSetWithCard :formula true)
(benchmark c :formula true)

(benchmark b :logic FiniteSetWithCard :formula (= x #hexff))

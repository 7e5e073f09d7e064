(benchmark b :logic FiniteSetWithCard :formula |a_b|)

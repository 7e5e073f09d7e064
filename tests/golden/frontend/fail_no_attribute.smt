(benchmark b)

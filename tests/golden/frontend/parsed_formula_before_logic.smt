(benchmark b :status sat :formula p)

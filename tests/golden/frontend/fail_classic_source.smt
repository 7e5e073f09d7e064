(benchmark source
  :logic FiniteSetWithCard
  :source { A benchmark
    from a classic library }
  :formula true)

(benchmark b :logic AUFLIA :formula true)

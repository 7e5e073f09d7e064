(benchmark b :logic lrm :formula true)

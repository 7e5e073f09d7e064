(benchmark b :logic LRM :status unsat :formula (> x 0))

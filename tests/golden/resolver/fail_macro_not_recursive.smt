(benchmark b :logic LRM :extrafuns ((m ((x Int)) (m x))) :formula true)

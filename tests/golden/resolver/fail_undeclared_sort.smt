(benchmark b :logic LRM :extrafuns ((c V)) :formula true)

(benchmark b :logic LRM :extrafuns ((c Int) (c Bool)) :formula true)

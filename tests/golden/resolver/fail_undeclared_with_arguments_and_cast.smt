(benchmark b :logic LRM :formula (= ((as (ind tuple 2) Int) 1 2) 1))

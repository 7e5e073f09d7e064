(benchmark b :logic LRM :formula (exists ((x Int) (y V)) (= x y)))

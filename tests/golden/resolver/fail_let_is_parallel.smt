(benchmark b :logic LRM :formula (let ((x 1) (y x)) (= x y)))

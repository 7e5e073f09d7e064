(benchmark b :logic LRM :formula (= (as nil (List V)) (as nil (List V))))

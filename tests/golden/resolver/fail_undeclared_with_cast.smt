(benchmark b :logic LRM :extrafuns ((c Int)) :formula (= (as c (List Int)) (as nil (List Int))))

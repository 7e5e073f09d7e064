(benchmark b :logic LRM :formula (forall ((x Bool)) (as x Bool)))

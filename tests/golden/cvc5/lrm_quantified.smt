; elems of a bound list: its axioms for all lists.
(benchmark lrm_quantified
  :logic LRM
  :status unsat
  :extrasorts ((E 0))
  :extrafuns ((x E))
  :formula (exists ((l (List E))) (and (in x (elems l)) (= (length l) 0))))

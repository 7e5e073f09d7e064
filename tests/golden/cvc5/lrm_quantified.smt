; elems of a bound list: its axioms for all lists (a universal quantifier at a positive
; place, which no witness constant replaces).
(benchmark lrm_quantified
  :logic LRM
  :status unsat
  :extrasorts ((E 0))
  :extrafuns ((x E))
  :formula (forall ((l (List E))) (implies (= (length l) 0) (in x (elems l)))))

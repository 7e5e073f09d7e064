; The cardinality of the positions is the length, also as a member of a set.
(benchmark card_inds_member
  :logic LRM
  :status unsat
  :extrafuns ((l (List Int)) (s (Set Int)))
  :formula (not (= (in (card (inds l)) s) (in (length l) s))))

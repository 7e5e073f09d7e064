(benchmark card_inds_is_length
:logic LRM
:status unsat
:extrafuns ((l (List Int)) (s (Set Int)))
:formula (not (= (in (card (inds l)) s) (in (length l) s))))

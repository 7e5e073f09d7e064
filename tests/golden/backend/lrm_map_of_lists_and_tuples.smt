; Pass-2 order in the combined logic: a map keyed by lists with tuple values,
; and a list of truth values (sets of Int and of the element before List_Set_T).
(benchmark lrmorder
:logic LRM
:extrasorts ((E 0))
:extrafuns ((m (Map (List E) ((ind Tuple 2) E Int))) (l (List Bool)))
:formula (and (= (domain m) (domain m)) (in true (elems l)))
)

; A list of truth values of length 5 has only two distinct elements.
(benchmark sat_bool_list_long
  :logic LRM
  :status sat
  :extrafuns ((l (List Bool)))
  :formula (and (= (length l) 5) (= (card (elems l)) 2) (nth 0 l) (not (nth 4 l))))

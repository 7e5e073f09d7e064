; A list of truth values of length 3 whose neighbours differ.
(benchmark sat_bool_list
  :logic ListWithLength
  :status sat
  :extrafuns ((l (List Bool)))
  :formula (and (= (length l) 3) (distinct (nth 0 l) (nth 1 l)) (distinct (nth 1 l) (nth 2 l))
                (= (nth 0 l) (nth 2 l))))

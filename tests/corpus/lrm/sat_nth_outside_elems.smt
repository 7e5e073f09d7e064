; nth outside the positions of a list need not be one of its elements.
(benchmark sat_nth_outside_elems
  :logic LRM
  :status sat
  :extrafuns ((l (List Int)))
  :formula (and (= (length l) 2) (not (in (nth 5 l) (elems l))) (not (in (nth (- 0 1) l) (elems l)))
                (not (in 2 (inds l)))))

; Claim: a list of two distinct numbers is sorted.
; Falsified by l = [2, 1]; the owner map o = {2 -> e} over Elem = {e} maps
; the head to the owner of the list.
(benchmark falsified_distinct_sorted
  :logic LRM
  :status sat
  :extrasorts ((Elem 0))
  :extrafuns ((l (List Int)) (o (Map Int Elem)) (e Elem))
  :assumption (= (length l) 2)
  :assumption (forall ((i Int) (j Int))
                (implies (and (in i (inds l)) (in j (inds l)) (not (= i j)))
                         (not (= (nth i l) (nth j l)))))
  :assumption (= (apply o (head l)) e)
  :assumption (in (head l) (domain o))
  :formula (not (<= (nth 0 l) (nth 1 l))))

; Every set, list, map and list/set operation under its output name, each
; carrying the sort it works on (the argument or the result, as the operation fixes).
(benchmark opnames
:logic LRM
:extrasorts ((K 0) (V 0))
:extrafuns ((m (Map K V)) (k K) (v V) (sk (Set K)) (l (List V)) (s (Set V)) (t (Set V)))
:formula (and (= (restrict m sk) (subtract m sk)) (= (range m) (union s t)) (= (inter s t) (setminus s t)) (subset s t) (= (card s) (length l))
   (= (head l) (nth 0 (tail (append l (cons v l))))) (= (as emptyMap (Map K V)) m) (= (as emptySet (Set V)) (insert v s)) (= (as nil (List V)) l)
   (in 1 (inds l)) (= (elems l) s) (in k (domain m)) (= (apply (overwrite m k v) k) v))
)

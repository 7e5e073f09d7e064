; inds and elems of closed lists: their axioms for those lists alone,
; bounded, and by cases where a list is a cons or an append; the header
; says that they are the only quantifiers, where cvc5's fmf-bound applies.
; A map of lists and a list of pairs besides.
(benchmark lrm_closed
  :logic LRM
  :status sat
  :extrafuns ((l (List Int)) (m (Map Int (List Int))) (p (List ((ind Tuple 2) Int Bool))))
  :formula (and (= (card (elems (cons 1 l))) 2) (in 0 (inds (append l l)))
                (in (nth 1 l) (elems l)) (= (apply m 0) l)
                (in ((ind tuple 2) 1 true) (elems p))))

; A list has no more distinct elements than its length.
(benchmark card_elems_length
  :logic LRM
  :status unsat
  :extrafuns ((l (List Int)) (x Int))
  :formula (> (card (elems (cons x l))) (+ (length l) 1)))

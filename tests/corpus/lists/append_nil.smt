; nil is a unit of append on both sides.
(benchmark append_nil
  :logic ListWithLength
  :status unsat
  :extrafuns ((l (List Int)))
  :formula (not (and (= (append l (as nil (List Int))) l) (= (append (as nil (List Int)) l) l))))

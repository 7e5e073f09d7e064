(benchmark macro_with_elems
  :logic LRM
  :status unsat
  :extrafuns ((l (List Int)) (a Int))
  :extrafuns ((mem ((x Int) (p (List Int))) (in x (elems p))))
  :formula (and (mem a l) (not (mem a (cons 0 l)))))

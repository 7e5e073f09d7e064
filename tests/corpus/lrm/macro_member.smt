; A macro that tests membership in the elements of a list.
(benchmark macro_member
  :logic LRM
  :status unsat
  :extrafuns ((mem ((x Int) (k (List Int))) (in x (elems k))) (l (List Int)))
  :formula (not (mem 3 (append l (cons 3 (as nil (List Int)))))))

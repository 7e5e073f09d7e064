(benchmark lists
:logic ListWithLength
:extrafuns ((l (List Int)))
:formula (and (= (length (cons 1 l)) (+ 1 (length l)))
              (= (head (as nil (List Int))) (nth 0 (tail l))))
)

(benchmark lists
:logic ListWithLength
:extrasorts ((E 0))
:extrafuns ((l (List E)) (e E))
:formula (and (= (head (cons e l)) e) (> (length (append l (tail (cons e nil)))) (nth l 0)))
)

(benchmark unused
:logic ListWithLength
:extrafuns ((l (List Int)))
:formula (= l l)
)

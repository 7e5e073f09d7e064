(benchmark long_list
:logic ListWithLength
:status sat
:extrafuns ((l (List Int)))
:formula (> (length l) 2))

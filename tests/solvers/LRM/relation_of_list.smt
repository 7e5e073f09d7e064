(benchmark relation_of_list
:logic LRM
:status sat
:extrafuns ((r (Set ((ind Tuple 2) Int Int))) (l (List Int)))
:formula (and (> (length l) 0) (in ((ind tuple 2) (head l) (length l)) r)))

(benchmark map_of_head
:logic LRM
:status unsat
:extrafuns ((m (Map Int Int)) (k Int) (v Int) (l (List Int)))
:formula (not (= (apply (overwrite m (head (cons k l)) v) k) v)))

(benchmark bad
:logic LRM
:extrafuns ((x Int) (x Int))
:formula (undeclared x)
)

(benchmark mangle-names
:logic FiniteSetWithCard
:extrasorts ((Real 0) (a-b 0))
:extrafuns ((r Real) (IsInt Real Bool) (x a-b) (a+b a-b) (preproc_a_b Int) (c.d Int) (_x Int))
:formula (and (IsInt r) (= x a+b) (= preproc_a_b c.d) (= _x 0))
)

(benchmark refl
:logic FiniteSetWithCard
:extrafuns ((f Bool Int) (p Int Bool) (bs (Set Bool)) (c Bool))
:assumption (= (f (p 1)) (f true))
:assumption (forall ((b Bool)) (and b (= b c)))
:assumption (in (< 1 2) (insert (p 3) bs))
:assumption (distinct (p 1) c)
:formula (= (ite c (p 1) (p 2)) (= 1 2))
)

(benchmark boollet
:logic FiniteSetWithCard
:formula (forall ((c Bool)) (let ((b c)) b))
)

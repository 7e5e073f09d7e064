(benchmark dist
:logic FiniteSetWithCard
:formula (and distinct (distinct 1) (distinct 1 2))
)

(benchmark letdata
:logic FiniteSetWithCard
:formula (let ((s (insert true (as emptySet (Set Bool))))) (in false s))
)

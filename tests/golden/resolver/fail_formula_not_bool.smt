(benchmark b :logic FiniteSetWithCard :formula (card (as emptySet (Set Int))))

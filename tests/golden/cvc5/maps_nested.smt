; Maps inside a set and a map, range and a macro, and no quantifier: every
; map sort has ground instances, and the macro's application is its body.
(benchmark maps_nested
  :logic FiniteMap
  :status sat
  :extrafuns ((m (Map Int (Map Int Int))) (s (Set (Map Int Int))) (k Int)
              (put ((n (Map Int Int)) (i Int)) (overwrite n i 1)))
  :assumption (in (put (apply m k) 2) s)
  :formula (subset (range m) s))

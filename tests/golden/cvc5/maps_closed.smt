; Every map is a closed term (a let that binds a map or a key is
; substituted): the map axioms are stated for those terms alone, without
; quantifiers.
(benchmark maps_closed
  :logic FiniteMap
  :status sat
  :extrafuns ((m (Map Int Bool)) (n (Map Int Bool)) (s (Set Int)) (k Int))
  :formula (let ((e (as emptyMap (Map Int Bool))) (j (+ k 1)))
    (and (= m (overwrite e k true)) (not (apply (restrict n s) j))
         (= (domain (subtract m s)) (domain n)))))

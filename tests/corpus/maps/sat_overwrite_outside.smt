; A key outside the domain need not keep its value across an overwrite of another key.
(benchmark sat_overwrite_outside
  :logic FiniteMap
  :status sat
  :extrasorts ((Key 0) (Val 0))
  :extrafuns ((m (Map Key Val)) (k Key) (j Key) (v Val))
  :formula (and (not (= k j)) (not (in j (domain m)))
                (not (= (apply (overwrite m k v) j) (apply m j)))))

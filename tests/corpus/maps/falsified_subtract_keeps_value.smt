; Claim: subtracting a set of keys keeps the value of a key of the map.
; Falsified when the key is subtracted: m = {0 -> 1}, s = {0}, k = 0; then
; (subtract m s) is the empty map, whose value at 0 is any number, say 2.
(benchmark falsified_subtract_keeps_value
  :logic FiniteMap
  :status sat
  :extrafuns ((m (Map Int Int)) (s (Set Int)) (k Int))
  :assumption (in k (domain m))
  :formula (not (= (apply (subtract m s) k) (apply m k))))

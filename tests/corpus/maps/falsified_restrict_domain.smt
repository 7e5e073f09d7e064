; Claim: restricting a map to a set of keys gives a map with exactly those keys.
; Falsified with K = {k}, V = {v}: m = {}, s = {k}; the domain of the
; restriction is {}, not {k}.
(benchmark falsified_restrict_domain
  :logic FiniteMap
  :status sat
  :extrasorts ((K 0) (V 0))
  :extrafuns ((m (Map K V)) (s (Set K)) (k K))
  :assumption (in k s)
  :formula (not (= (domain (restrict m s)) s)))

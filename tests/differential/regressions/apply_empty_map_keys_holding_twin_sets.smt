; apply of the empty map at keys that hold sets with the same rows: the two map sorts were
; one declared sort of the cvc5 target, with one empty map, so it answered unsat.
(benchmark apply_empty_map_keys_holding_twin_sets
  :logic LRM
  :status sat
  :formula (and (apply (as emptyMap (Map ((ind Tuple 2) (Set ((ind Tuple 2) ((ind Tuple 1) Int) Int)) Bool) Bool))
                       ((ind tuple 2) (insert ((ind tuple 2) ((ind tuple 1) (- 2)) (- 2)) ((ind tuple 2) ((ind tuple 1) 3) (- 1))
                                              (as emptySet (Set ((ind Tuple 2) ((ind Tuple 1) Int) Int))))
                                      true))
                (= (apply (as emptyMap (Map ((ind Tuple 2) (Set ((ind Tuple 1) ((ind Tuple 1) ((ind Tuple 2) Int Int)))) Bool) Bool))
                          ((ind tuple 2) (insert ((ind tuple 1) ((ind tuple 1) ((ind tuple 2) (- 2) (- 2))))
                                                 ((ind tuple 1) ((ind tuple 1) ((ind tuple 2) 3 (- 1))))
                                                 (as emptySet (Set ((ind Tuple 1) ((ind Tuple 1) ((ind Tuple 2) Int Int))))))
                                         true))
                   false)))

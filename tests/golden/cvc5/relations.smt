; Sets are relations in a logic with tuples: an element goes in as its row,
; a set of tuples of tuples through a function that opens them up, and a
; product is rel.product of its factors (one factor is its own product).
(benchmark relations
  :logic FiniteRelationWithCard
  :status sat
  :extrasorts ((A 0))
  :extrafuns ((s (Set Int)) (r (Set A)) (a A)
              (pairs (Set ((ind Tuple 2) Int A)))
              (nested (Set ((ind Tuple 2) ((ind Tuple 2) Int Int) A)))
              (t ((ind Tuple 2) Int Int)))
  :formula (and (in ((ind tuple 2) 1 a) ((ind product 2) s r))
                (subset pairs ((ind product 2) s r))
                (= ((ind product 1) s) ((ind product 1) s))
                (in ((ind tuple 3) 1 2 a) ((ind product 3) s s r))
                (in ((ind tuple 2) t a) (insert ((ind tuple 2) t a) nested))
                (= ((ind project 2 2) t) (card ((ind product 2) nested s)))
                (in ((ind tuple 1) a) ((ind product 1) r))))

; A quantified membership fact makes a subset.
(benchmark quantified_subset
  :logic FiniteSetWithCard
  :status unsat
  :extrafuns ((a (Set Int)) (b (Set Int)))
  :assumption (forall ((x Int)) (implies (in x a) (in x b)))
  :formula (not (subset a b)))

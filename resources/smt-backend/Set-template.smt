;; Finite sets: each set sort below is the sort of all finite sets over its
;; element sort, with membership, the set operations and cardinality.

;; Element sort <T>: no axioms of its own; the sets over it follow.

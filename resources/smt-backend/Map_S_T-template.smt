;; Finite maps from <S> to <T> (sort <Map_S_T>): finite partial functions;
;; apply outside the domain is left unconstrained.
:extrasorts (<Map_S_T>)
:extrafuns ((emptyMap_<Map_S_T> <Map_S_T>))
:extrafuns ((apply_<Map_S_T> <Map_S_T> <S> <T>))
:extrafuns ((overwrite_<Map_S_T> <Map_S_T> <S> <T> <Map_S_T>))
:extrafuns ((domain_<Map_S_T> <Map_S_T> <Set_S>))
:extrafuns ((range_<Map_S_T> <Map_S_T> <Set_T>))
:extrafuns ((restrict_<Map_S_T> <Map_S_T> <Set_S> <Map_S_T>))
:extrafuns ((subtract_<Map_S_T> <Map_S_T> <Set_S> <Map_S_T>))
;; witness_<Map_S_T> m n: a key of the domain of m at which m and n differ, if there is one
:extrafuns ((witness_<Map_S_T> <Map_S_T> <Map_S_T> <S>))
;; keyOf_<Map_S_T> m v: a key that m maps to v, if v is in the range of m
:extrafuns ((keyOf_<Map_S_T> <Map_S_T> <T> <S>))
;; The empty map has an empty domain.
:assumption
(= (domain_<Map_S_T> emptyMap_<Map_S_T>) emptySet_<Set_S>)
:assumption
(forall (?k <S>) (not (in_<Set_S> ?k (domain_<Map_S_T> emptyMap_<Map_S_T>))))
;; overwrite adds its key to the domain and maps it to the new value.
:assumption
(forall (?m <Map_S_T>) (?k <S>) (?v <T>) (= (domain_<Map_S_T> (overwrite_<Map_S_T> ?m ?k ?v)) (insert_<Set_S> ?k (domain_<Map_S_T> ?m))))
:assumption
(forall (?m <Map_S_T>) (?k <S>) (?v <T>) (?j <S>) (iff (in_<Set_S> ?j (domain_<Map_S_T> (overwrite_<Map_S_T> ?m ?k ?v))) (or (= ?j ?k) (in_<Set_S> ?j (domain_<Map_S_T> ?m)))))
:assumption
(forall (?m <Map_S_T>) (?k <S>) (?v <T>) (= (apply_<Map_S_T> (overwrite_<Map_S_T> ?m ?k ?v) ?k) ?v))
;; overwrite keeps the value of every other key of the domain.
:assumption
(forall (?m <Map_S_T>) (?k <S>) (?v <T>) (?j <S>) (implies (and (not (= ?j ?k)) (in_<Set_S> ?j (domain_<Map_S_T> ?m))) (= (apply_<Map_S_T> (overwrite_<Map_S_T> ?m ?k ?v) ?j) (apply_<Map_S_T> ?m ?j))))
;; restrict keeps the keys in the set, subtract the keys outside it; both keep the values.
:assumption
(forall (?m <Map_S_T>) (?s <Set_S>) (?j <S>) (iff (in_<Set_S> ?j (domain_<Map_S_T> (restrict_<Map_S_T> ?m ?s))) (and (in_<Set_S> ?j (domain_<Map_S_T> ?m)) (in_<Set_S> ?j ?s))))
:assumption
(forall (?m <Map_S_T>) (?s <Set_S>) (?j <S>) (implies (in_<Set_S> ?j (domain_<Map_S_T> (restrict_<Map_S_T> ?m ?s))) (= (apply_<Map_S_T> (restrict_<Map_S_T> ?m ?s) ?j) (apply_<Map_S_T> ?m ?j))))
:assumption
(forall (?m <Map_S_T>) (?s <Set_S>) (?j <S>) (iff (in_<Set_S> ?j (domain_<Map_S_T> (subtract_<Map_S_T> ?m ?s))) (and (in_<Set_S> ?j (domain_<Map_S_T> ?m)) (not (in_<Set_S> ?j ?s)))))
:assumption
(forall (?m <Map_S_T>) (?s <Set_S>) (?j <S>) (implies (in_<Set_S> ?j (domain_<Map_S_T> (subtract_<Map_S_T> ?m ?s))) (= (apply_<Map_S_T> (subtract_<Map_S_T> ?m ?s) ?j) (apply_<Map_S_T> ?m ?j))))
;; The value of every key of the domain is in the range.
:assumption
(forall (?m <Map_S_T>) (?k <S>) (implies (in_<Set_S> ?k (domain_<Map_S_T> ?m)) (in_<Set_T> (apply_<Map_S_T> ?m ?k) (range_<Map_S_T> ?m))))
;; Every value of the range is the value of some key of the domain.
:assumption
(forall (?m <Map_S_T>) (?v <T>) (implies (in_<Set_T> ?v (range_<Map_S_T> ?m)) (and (in_<Set_S> (keyOf_<Map_S_T> ?m ?v) (domain_<Map_S_T> ?m)) (= (apply_<Map_S_T> ?m (keyOf_<Map_S_T> ?m ?v)) ?v))))
;; The range has at most as many elements as the domain.
:assumption
(forall (?m <Map_S_T>) (<= (card_<Set_T> (range_<Map_S_T> ?m)) (card_<Set_S> (domain_<Map_S_T> ?m))))
;; Extensionality: maps with the same domain that differ differ at the witness key of the domain.
:assumption
(forall (?m <Map_S_T>) (?n <Map_S_T>) (or (= ?m ?n) (not (= (domain_<Map_S_T> ?m) (domain_<Map_S_T> ?n))) (and (in_<Set_S> (witness_<Map_S_T> ?m ?n) (domain_<Map_S_T> ?m)) (not (= (apply_<Map_S_T> ?m (witness_<Map_S_T> ?m ?n)) (apply_<Map_S_T> ?n (witness_<Map_S_T> ?m ?n)))))) :pat {(domain_<Map_S_T> ?m) (domain_<Map_S_T> ?n)})

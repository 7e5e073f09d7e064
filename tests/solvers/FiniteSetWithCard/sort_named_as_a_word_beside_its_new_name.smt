; A sort named as a formula word is renamed in the output; a sort that already has the new
; name stays apart from it: x and y differ, while the other sort has one element.
(benchmark sort_named_as_a_word_beside_its_new_name
  :logic FiniteSetWithCard
  :status sat
  :extrasorts ((and 0) (preproc_and 0))
  :extrafuns ((x and) (y and) (u preproc_and))
  :formula (and (not (= x y)) (forall ((v preproc_and)) (= v u))))

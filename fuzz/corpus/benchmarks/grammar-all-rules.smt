(benchmark every_rule
:family f
:status unknown
:notes "two\nlines \"quoted\""
:source (a (b 1.5) #hex0F #bin101 "s" |q s|)
:flag
:logic FiniteSetWithCard
:extrasorts ((U 0 :kind 1) (Pair 2) (Us (Set U)) ((ind V 3) 0))
:extrafuns ((NUMERAL Int) (RATIONAL Int :approx) (0 Int) (c U) (f U Int Bool :weight 2)
            (m ((x Int) (y Int)) (+ x y) :macro) ((ind g 1 2) Int))
:assumption (forall ((x Int) (y U)) (annot (f y x) :named a1))
:assumption (exists ((s Us)) (in c s))
:assumption (let ((a 1) (b (m 2 3))) (<= a b))
:assumption (= (as emptySet (Set U)) ((as insert (Set U)) c (as emptySet (Set U))))
:formula (not (= (card (union (insert c emptySet) emptySet)) 0))
)

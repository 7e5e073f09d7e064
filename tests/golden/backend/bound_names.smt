(benchmark names
:logic FiniteSetWithCard
:extrafuns ((p Int Bool))
:assumption (forall ((?x Int) (x-y Int) (x Int)) (and (p ?x) (p x-y) (p x)))
:assumption (forall ((preprocVar0 Int)) (let ((a 1)) (p a)))
:assumption (let ((a 1)) (forall ((preprocVar0 Int) ($preprocVar0 Int)) (p a)))
:assumption (let ((f (forall ((preprocVar0 Int)) (p preprocVar0)))) f)
:formula (forall ((x Int)) (forall ((x Int)) (exists ((y Int)) (p x))))
)

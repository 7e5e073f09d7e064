(benchmark let_scopes
:logic FiniteSetWithCard
:extrafuns ((p Int Bool) (q Bool Bool))
:assumption (forall ((x Int) (b Bool)) (let ((f (exists ((y Int) (c Bool)) (and (p y) (= c b) (p x)))) (g (p x))) (and f g (p x) b)))
:assumption (forall ((x Int)) (let ((f (let ((g (p x))) (and g (forall ((z Int) (d Bool)) (and d (p z) (p x))))))) (let ((h (or f (p x)))) (and h f (p x)))))
:assumption (forall ((x Int)) (let ((f (p x))) (let ((g (exists ((w Int)) (and f (p w) (p x))))) (and f g))))
:assumption (forall ((x Int) (y Int)) (let ((a (let ((b (+ x 1))) (+ b y)))) (p a)))
:assumption (forall ((x Int)) (let ((x (p x)) (y (forall ((x Bool)) (q x)))) (and x y)))
:assumption (forall ((b Bool)) (let ((f (forall ((c Bool)) (= c b)))) (forall ((d Bool)) (and f (q d) (q b)))))
:formula (let ((f (forall ((x Int)) (let ((g (p x))) g)))) (forall ((y Int)) (let ((h (and f (p y)))) (or h f))))
)

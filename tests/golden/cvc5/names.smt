; Names that cvc5 reserves or that are no simple symbols of SMT-LIB 2.6 are
; renamed, apart from every other name; bound variables are written with
; '?' and numbered where a binder around them has the same name.
(benchmark names
  :logic FiniteSetWithCard
  :extrasorts ((Seq 0) (|a b| 0))
  :extrafuns ((select Int) (set.union Int) (preproc_select Int) (a:b Int) (|x| Int) (x Int)
              (?y Int) (@z Int) (bvadd Int) (div (Set Int)) (e Seq) (f |a b|))
  :formula (and (= select set.union preproc_select a:b |x| x ?y @z bvadd)
                (forall ((x Int) (|x| Int) (?x Int)) (let ((x (= x 0)) (y (= |x| ?x)))
                  (and x y (exists ((x Int)) (in x div)))))
                (= e e) (= f f)))

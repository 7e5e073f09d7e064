(benchmark b :status sat :logic FiniteMap :notes "no formula here" :assumption true :source (a (b 1) 7) :family f)

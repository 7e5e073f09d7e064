#include "model/ModelText.h"

#include "model/AttributeLines.h"
#include "model/Evaluator.h"
#include "resolver/TranslateBenchmark.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Models::Verdict;

struct Translated {
  CountingPtr<Resolver::Benchmark> benchmark;
  Models::AttributeLines lines;
};

Translated translate(const std::string &text) {
  std::FILE *stream = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
  Translated t;
  t.benchmark = Resolver::translateBenchmark(stream);
  std::rewind(stream);
  t.lines = Models::attributeLines(stream);
  std::fclose(stream);
  return t;
}

// A formula and its verdict under the model of its table.
struct Case {
  const char *formula;
  Verdict expected;
};

const char *text(Verdict v) {
  return v == Verdict::True ? "true" : v == Verdict::False ? "false" : "unchecked";
}

// Each formula as the :formula of a benchmark over the given declarations,
// evaluated under the model.
void checkAll(const std::string &logic, const std::string &sorts, const std::string &funs,
              const std::string &model, const std::vector<Case> &cases) {
  Models::Model m = ModelText::read(model);
  for (const Case &c : cases) {
    std::string input =
        "(benchmark t :logic " + logic + (sorts.empty() ? "" : " :extrasorts (" + sorts + ")") +
        (funs.empty() ? "" : " :extrafuns (" + funs + ")") + " :formula " + c.formula + ")";
    Translated t = translate(input);
    Models::Evaluation e = Models::evaluate(*t.benchmark, m);
    EXPECT_EQ(text(e.formula.verdict), std::string(text(c.expected))) << c.formula;
  }
}

constexpr Verdict T = Verdict::True;
constexpr Verdict F = Verdict::False;
constexpr Verdict U = Verdict::Unchecked;

TEST(Evaluator, CoreAndIntegers) {
  checkAll("FiniteSetWithCard", "(E 0)", "(p Bool) (q Bool) (x Int) (y Int) (a E) (b E)",
           "(universe E 2)\n(constant p true)\n(constant q false)\n(constant x 3)\n"
           "(constant y -2)\n(constant a (elem E 0))\n(constant b (elem E 1))\n",
           {
               {"(and p (not q))", T},
               {"(and p q)", F},
               {"(or q q p)", T},
               {"(xor p q)", T},
               {"(xor p p)", F},
               {"(implies q q)", T},
               {"(implies p q)", F},
               {"(implies p p q)", F}, // right-associative: p -> (p -> q)
               {"(= p (> x 0))", T},
               {"(= x 3 (+ 1 2))", T},
               {"(distinct x y 3)", F},
               {"(distinct a b)", T},
               {"(= (ite q a b) b)", T},
               {"(= (ite (< y x) x y) 3)", T},
               {"(= (- x y 1) 4)", T},
               {"(= (- y) 2)", T},
               {"(= (* x y 2) (- 12))", T},
               {"(< y 0 x 4)", T},
               {"(<= y x x)", T},
               {"(>= x y 5)", F},
               {"(> x y)", T},
               // Beyond 64 bits the value is unknown, never wrapped.
               {"(= (* 9223372036854775807 2) 0)", U},
               {"(= 99999999999999999999 0)", U},
               // ... unless the rest decides: false and unknown is false.
               {"(and q (= (* 9223372036854775807 2) 0))", F},
               {"(or (= (+ 9223372036854775807 1) 0) p)", T},
               {"(let ((z (+ x 1)) (x y)) (= (+ z x) 2))", T}, // parallel bindings
               {"(annot (= x 3) :named n)", T},
           });
}

TEST(Evaluator, Sets) {
  checkAll("FiniteSetWithCard", "(E 0)", "(s (Set Int)) (t (Set Int)) (u (Set E)) (a E)",
           "(universe E 3)\n(constant s (set 1 2 3))\n(constant t (set 3 4))\n"
           "(constant u (set (elem E 2)))\n(constant a (elem E 2))\n",
           {
               {"(= (as emptySet (Set Int)) (setminus s s))", T},
               {"(= (insert 4 3 t) t)", T},
               {"(= (card (insert 5 t)) 3)", T},
               {"(in 2 s)", T},
               {"(in 4 s)", F},
               {"(in a u)", T},
               {"(subset (inter s t) t s)", F},
               {"(subset (inter s t) t)", T},
               {"(= (union s t) (insert 4 s))", T},
               {"(= (card (union s t)) 4)", T},
               {"(= (inter s t) (insert 3 (as emptySet (Set Int))))", T},
               {"(= (setminus s t (insert 1 (as emptySet (Set Int)))) (insert 2 (as emptySet (Set "
                "Int))))",
                T},
               {"(= (card (as emptySet (Set E))) 0)", T},
           });
}

TEST(Evaluator, ListsWithTheModelsOpenValues) {
  checkAll("ListWithLength", "", "(l (List Int)) (k (List Int)) (n (List Bool))",
           "(constant l (list 5 6 7))\n(constant k (list ))\n(constant n (list ))\n"
           "(head (List Int) 42)\n(tail (List Int) (list 1))\n"
           "(nth (List Int) (list 5 6 7) 3 8)\n(nth-default (List Int) 0)\n",
           {
               {"(= (cons 4 l) (cons 4 5 6 (cons 7 k)))", T},
               {"(= (head l) 5)", T},
               {"(= (tail l) (cons 6 7 k))", T},
               {"(= (append l k l) (append l l))", T},
               {"(= (length (append l l)) 6)", T},
               {"(= (nth 2 l) 7)", T},
               {"(= (nth 0 (as nil (List Int))) 0)", T},
               // Outside the list: the model's value for this list and position,
               // else its default.
               {"(= (nth 3 l) 8)", T},
               {"(= (nth (- 1) l) 0)", T},
               {"(= (head k) 42)", T},
               {"(= (tail k) (cons 1 k))", T},
               // No value for head of an empty list of Bool in the model.
               {"(head n)", U},
               {"(or (head n) true)", T},
           });
}

TEST(Evaluator, MapsWithTheModelsOpenValues) {
  checkAll("FiniteMap", "(K 0)", "(m (Map K Int)) (a K) (b K) (ks (Set K))",
           "(universe K 3)\n(constant a (elem K 0))\n(constant b (elem K 1))\n"
           "(constant m (map ((elem K 0) 10) ((elem K 2) 30)))\n"
           "(constant ks (set (elem K 0) (elem K 1)))\n"
           "(apply (Map K Int) (map ((elem K 0) 10) ((elem K 2) 30)) (elem K 1) 99)\n",
           {
               {"(= (apply m a) 10)", T},
               {"(= (apply m b) 99)", T}, // outside the domain: the model's value
               {"(= (apply (overwrite m b 5) b) 5)", T},
               {"(= (apply (overwrite m a 5) a) 5)", T},
               {"(= (domain (overwrite m b 5)) (insert b (domain m)))", T},
               {"(= (card (range (overwrite m a 30))) 1)", T},
               {"(= (domain (restrict m ks)) (insert a (as emptySet (Set K))))", T},
               {"(= (subtract m ks) (overwrite (as emptyMap (Map K Int)) "
                "(apply (overwrite (as emptyMap (Map K K)) a b) b) 30))",
                U}, // apply of a map without a value in the model
               {"(= (card (domain (subtract m ks))) 1)", T},
               {"(= (overwrite (overwrite m b 1) b 2) (overwrite m b 2))", T},
               {"(= (apply (as emptyMap (Map K Int)) a) 0)", U},
           });
}

TEST(Evaluator, TuplesAndRelations) {
  checkAll("FiniteRelationWithCard", "(E 0)",
           "(a E) (s (Set E)) (u (Set Int)) (r (Set ((ind Tuple 2) E Int)))",
           "(universe E 2)\n(constant a (elem E 1))\n(constant s (set (elem E 0) (elem E 1)))\n"
           "(constant u (set 1 2 3))\n(constant r (set (tuple (elem E 1) 2)))\n",
           {
               {"(= ((ind project 2 1) ((ind tuple 2) a 7)) a)", T},
               {"(= ((ind project 2 2) ((ind tuple 2) a 7)) 7)", T},
               {"(= ((ind project 3 3) ((ind tuple 3) a 7 true)) true)", T},
               {"(= (card ((ind product 2) s u)) 6)", T},
               {"(subset r ((ind product 2) s u))", T},
               {"(in ((ind tuple 2) a 4) ((ind product 2) s u))", F},
               {"(= ((ind product 1) u) (insert ((ind tuple 1) 1) ((ind tuple 1) 2) "
                "((ind tuple 1) 3) (as emptySet (Set ((ind Tuple 1) Int)))))",
                T},
           });
}

TEST(Evaluator, ListsMeetingSets) {
  checkAll("LRM", "", "(l (List Int))", "(constant l (list 4 4 9))\n",
           {
               {"(= (inds l) (insert 0 1 2 (as emptySet (Set Int))))", T},
               {"(= (elems l) (insert 9 4 (as emptySet (Set Int))))", T},
               {"(= (card (elems l)) 2)", T},
               {"(= (inds (as nil (List Int))) (as emptySet (Set Int)))", T},
           });
}

// Quantifiers: enumerated over finite sorts and over guarded Int
// variables; anything else is unchecked, unless the rest decides.
TEST(Evaluator, Quantifiers) {
  checkAll(
      "LRM", "(E 0) (D 0)", "(l (List Int)) (s (Set Int)) (e E) (n Int) (d D)",
      "(universe E 3)\n(constant l (list 1 2 3))\n(constant s (set 2 4))\n"
      "(constant e (elem E 2))\n(constant n 2)\n(constant d (elem D 0))\n",
      {
          {"(forall ((b Bool)) (or b (not b)))", T},
          {"(exists ((b Bool) (c Bool)) (and b (not c)))", T},
          {"(forall ((x E)) (= x e))", F},
          {"(exists ((x E)) (= x e))", T},
          {"(forall ((x E) (y E)) (or (= x y) (distinct x y)))", T},
          {"(forall ((t (Set E))) (<= (card t) 3))", T},
          {"(exists ((t (Set E))) (= (card t) 3))", T},
          {"(forall ((p ((ind Tuple 2) E Bool))) (in ((ind project 2 1) p) "
           "(insert e (as emptySet (Set E)))))",
           F},
          {"(exists ((m (Map E Bool))) (= (card (domain m)) 3))", T},
          // Int under a guard.
          {"(forall ((i Int)) (implies (and (<= 0 i) (< i (length l))) (> (nth i l) 0)))", T},
          {"(forall ((i Int)) (implies (and (<= 0 i) (< i (length l))) (> (nth i l) 1)))", F},
          {"(forall ((i Int)) (implies (<= 0 i) (< i (length l)) (> (nth i l) 0)))", T},
          {"(forall ((i Int)) (implies (>= i 0) (implies (> 3 i) (> (nth i l) 0))))", T},
          {"(forall ((i Int)) (implies (in i s) (exists ((j Int)) (= (* 2 j) i))))", U},
          {"(forall ((i Int)) (implies (in i s) (> i 1)))", T},
          {"(forall ((i Int)) (implies (in i (inds l)) (in (nth i l) (elems l))))", T},
          {"(exists ((i Int)) (and (<= 0 i) (< i 3) (= (nth i l) 3)))", T},
          {"(exists ((i Int)) (and (in i s) (= i 3)))", F},
          {"(exists ((i Int)) (and (= i n) (= (nth i l) 3)))", T},
          {"(exists ((i Int) (x E)) (and (<= 1 i) (<= i 2) (= x e) (= i (nth 0 l))))", T},
          {"(forall ((i Int)) (implies (and (< 5 i) (< i 3)) false))", T}, // empty range
          // A sum or difference with the variable: i + 1 < 3 bounds i by 1.
          {"(forall ((i Int)) (implies (and (<= 0 i) (< (+ i 1) (length l)))"
           " (< (nth i l) (nth (+ i 1) l))))",
           T},
          {"(forall ((i Int)) (implies (and (<= 1 (+ n i)) (> 3 (- i 0)))"
           " (> (nth (+ i 1) (cons 0 l)) (- 1))))",
           T},
          {"(exists ((i Int)) (and (<= 0 (- i n)) (< (+ 1 i) 6) (= (* i i) 16)))", T},
          // Bounds carried from one variable to another: i < j < 3 bounds i.
          {"(forall ((i Int) (j Int)) (implies (and (<= 0 i) (< i j) (< j (length l)))"
           " (< (nth i l) (nth j l))))",
           T},
          {"(forall ((i Int) (j Int)) (implies (and (<= 0 i) (<= i j) (< j (length l)))"
           " (< (nth i l) (nth j l))))",
           F},
          {"(forall ((i Int) (j Int) (k Int)) (implies (and (<= 0 i) (< (+ i 1) j)"
           " (<= j k) (< k (length l))) (= (+ (nth i l) 2) (nth k l))))",
           T},
          {"(exists ((i Int) (j Int)) (and (= j i) (in i s) (= (+ i j) 8)))", T},
          {"(forall ((i Int) (j Int)) (implies (and (<= 0 i) (< i 2) (= j (+ i 1)))"
           " (< (nth i l) (nth j l))))",
           T},
          {"(exists ((i Int)) (and (= (- i 1) n) (= (nth i (cons 0 l)) 3)))", T},
          {"(forall ((i Int) (j Int)) (implies (and (<= 0 i) (< i j)) (< (nth i l) 9)))", U},
          {"(exists ((i Int)) (and (<= 0 (- n i)) (< i 6) (= (* i i) 1)))", U}, // n - i is not read
          // Not enumerable: unchecked, unless the rest decides.
          {"(forall ((i Int)) (> (* i i) (- 1)))", U},
          {"(forall ((i Int)) (implies (<= 0 i) (>= i 0)))", U}, // no upper bound
          {"(exists ((i Int)) (or (<= 0 i) (< i 3)))", U},
          {"(forall ((x D)) (= x d))", U}, // universe unknown
          {"(forall ((k (List E))) (>= (length k) 0))", U},
          {"(or (forall ((i Int)) (> (* i i) (- 1))) (= n 2))", T},
          {"(and (forall ((i Int)) (> (* i i) (- 1))) (= n 3))", F},
      });
}

TEST(Evaluator, MacrosLetsAndCastsAsTheTranslatorReadsThem) {
  checkAll("ListWithLength", "(E 0) (L (List E))",
           "(l L) (e E) (f E Int) (twice ((x Int)) (+ x x)) "
           "(quad ((x Int)) (twice (twice x))) (firstIs ((k L) (x E)) (= (head k) x))",
           "(universe E 2)\n(constant l (list (elem E 1)))\n(constant e (elem E 1))\n"
           "(function f ((elem E 1)) 7)\n",
           {
               {"(= (quad 3) 12)", T},
               {"(firstIs l e)", T},
               {"(= (f (head l)) 7)", T},
               {"(= (f (ite (firstIs l e) e e)) 7)", T},
               {"(= (f (ite false e e)) 7)", T},
               {"(let ((e 5)) (= (twice e) 10))", T}, // the let hides the constant
               {"(let ((x (f e))) (let ((x (twice x))) (= x 14)))", T},
               {"(= (length ((as cons L) e (as nil (List E)))) 1)", T},
               // f is given at one argument only.
               {"(exists ((x E)) (= (f x) 7))", T},
               {"(forall ((x E)) (= (f x) 7))", U},
           });
}

// The three kinds of outcome for a whole benchmark, with the lines of the
// attributes.
TEST(Evaluator, BenchmarkOutcomes) {
  const std::string declarations = "(benchmark b :logic ListWithLength\n"
                                   " :extrafuns ((l (List Int)) (n Int)\n"
                                   "             (plus1 ((x Int)) (+ x 1)))\n";
  Models::Model model = ModelText::read("(constant l (list 1 2))\n(constant n 2)\n");
  {
    Translated t =
        translate(declarations + " :assumption (= (length l) n)\n"
                                 " :assumption (forall ((i Int)) (implies (and (<= 0 i) (< i n))"
                                 " (= (nth i l) (plus1 i))))\n"
                                 " :formula (> (plus1 n) n))\n");
    Models::Evaluation e = Models::evaluate(*t.benchmark, model, &t.lines);
    ASSERT_EQ(e.assumptions.size(), 2u); // the macro's definition is not one
    EXPECT_TRUE(e.allTrue()) << e.summary();
    EXPECT_EQ(e.firstFalse(), nullptr);
  }
  {
    Translated t = translate(declarations + " :assumption (forall ((i Int)) (>= (* i i) 0))\n"
                                            " :assumption (= (length l) n)\n"
                                            " :formula (and (forall ((j Int)) (> (plus1 j) j))\n"
                                            "               (exists ((j Int)) (= (* j j) n))))\n");
    Models::Evaluation e = Models::evaluate(*t.benchmark, model, &t.lines);
    EXPECT_EQ(e.firstFalse(), nullptr);
    EXPECT_FALSE(e.allTrue());
    EXPECT_EQ(e.assumptions[0].verdict, Verdict::Unchecked);
    EXPECT_EQ(e.assumptions[0].uncheckedQuantifiers, 1u);
    EXPECT_EQ(e.assumptions[1].verdict, Verdict::True);
    EXPECT_EQ(e.formula.verdict, Verdict::Unchecked);
    EXPECT_EQ(e.formula.uncheckedQuantifiers, 2u);
    EXPECT_EQ(e.summary(), "no formula is false; 2 left unchecked, with 3 quantified formulas "
                           "that could not be enumerated");
  }
  {
    Translated t = translate(declarations + " :assumption (= (length l) n)\n"
                                            " :assumption (forall ((i Int)) (>= (* i i) 0))\n"
                                            "\n"
                                            " :assumption\n"
                                            "   (= (head l) n)\n"
                                            " :assumption (= (head l) 3)\n"
                                            " :formula (= n 5))\n");
    Models::Evaluation e = Models::evaluate(*t.benchmark, model, &t.lines);
    const Models::Check *wrong = e.firstFalse();
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(wrong->line, 7u);
    EXPECT_EQ(wrong->index, 3u); // after the macro's definition and two assumptions
    EXPECT_EQ(e.formula.verdict, Verdict::False);
    EXPECT_EQ(e.formula.line, 10u);
    EXPECT_EQ(e.summary(), "an assumption is false (line 7)");
  }
}

// Terms nested as deep as the parser allows, and long runs of lets and
// quantifiers, cost no call stack.
TEST(Evaluator, DeepTermsUseNoCallStack) {
  const int depth = 4000;
  std::string nots;
  for (int i = 0; i < depth; ++i)
    nots += "(not ";
  nots += "p";
  nots += std::string(depth, ')');
  // A let or a quantifier takes more of the parser's stack than a not.
  const int binders = 1500;
  std::string lets = "(= x 0)";
  for (int i = 0; i < binders; ++i)
    lets = "(let ((x (- x 1))) " + lets + ")";
  lets = "(let ((x " + std::to_string(binders) + ")) " + lets + ")";
  std::string quantifiers = "(= b b)";
  for (int i = 0; i < binders; ++i)
    quantifiers = "(exists ((b Bool)) " + quantifiers + ")";
  checkAll("FiniteSetWithCard", "", "(p Bool)", "(constant p true)\n",
           {{nots.c_str(), T}, {lets.c_str(), T}, {quantifiers.c_str(), T}});
}

} // namespace

namespace {

// Nested enumerations multiply; past the step limit the check gives up
// unchecked instead of running on.
TEST(Evaluator, GivesUpAfterItsStepLimit) {
  Translated t = translate("(benchmark b :logic FiniteSetWithCard :extrasorts ((E 0))\n"
                           " :formula (forall ((x E) (y E) (z E)) (or (= x y) (distinct x y))))");
  Models::Model model = ModelText::read("(universe E 50)\n");
  Models::Evaluator evaluator(*t.benchmark, model);
  EXPECT_EQ(evaluator.check(*t.benchmark->formula).verdict, Verdict::True);
  evaluator.setStepLimit(1000);
  Models::Check check = evaluator.check(*t.benchmark->formula);
  EXPECT_EQ(check.verdict, Verdict::Unchecked);
  ASSERT_EQ(check.reasons.size(), 1u);
  EXPECT_EQ(check.reasons[0], "the evaluation took more than 1000 steps");
}

} // namespace

namespace {

// Terms of any sort have values; a term the model cannot decide has none.
TEST(Evaluator, ValuesOfTerms) {
  Translated t = translate("(benchmark b :logic LRM :extrasorts ((E 0))\n"
                           " :extrafuns ((s (Set Int)) (l (List E)) (m (Map Int E)))\n"
                           " :formula (and (= (union s (inds l)) s) (= (elems l) (range m))\n"
                           "               (= (head (tail l)) (head l))))");
  Models::Model model = ModelText::read("(universe E 2)\n(constant s (set 5 1))\n"
                                        "(constant l (list (elem E 1)))\n"
                                        "(constant m (map (3 (elem E 0)) (1 (elem E 1))))\n");
  Models::Evaluator evaluator(*t.benchmark, model);
  // (and (and A B) C): the three equations, each (= left right).
  const auto &formula = *t.benchmark->formula;
  const auto &ab = *formula.child(0);
  std::vector<std::string> values;
  for (const auto *equation : {ab.child(0).get(), ab.child(1).get(), formula.child(1).get()})
    for (unsigned side = 0; side < 2; ++side) {
      Models::Value v;
      Models::Check why;
      values.push_back(evaluator.value(*equation->child(side), v, why)
                           ? v.toString()
                           : "unknown: " + why.reasons.at(0));
    }
  EXPECT_EQ(values,
            (std::vector<std::string>{
                "{0, 1, 5}", "{1, 5}", "{E#1}", "{E#0, E#1}",
                "unknown: the model gives no value for head of the empty (List E)", "E#1"}));
}

} // namespace

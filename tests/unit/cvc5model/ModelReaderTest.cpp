#include "ReaderFixture.h"

#include "cvc5model/ModelReader.h"
#include "cvc5model/SExpr.h"
#include "model/ModelPrinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ReadCase {
  const char *what;
  std::string benchmark;
  std::string output;             // cvc5's standard output
  std::vector<std::string> lines; // the model as the printer writes it
};

std::vector<std::string> printedModel(const std::string &benchmark, const std::string &output) {
  Cvc5Model::Cvc5Translation translation = translateText(benchmark);
  Models::Model model =
      Cvc5Model::readModel(*translation.benchmark, translation.encodings(), output);
  return Models::ModelPrinter(*translation.benchmark, model).lines();
}

// Each encoding's values, read back from outputs of the shape cvc5 1.0.3 prints.
TEST(ModelReader, ReadsEachEncodingBack) {
  const std::vector<ReadCase> cases = {
      {"integers, truth values, elements by their place among the reps, sets",
       "(benchmark b :logic FiniteSetWithCard :extrasorts ((Elem 0))\n"
       " :extrafuns ((a Elem) (n Int) (p Bool) (s (Set Elem))) :formula true)",
       "sat\n(\n; cardinality of Elem is 2\n; rep: (as @Elem_0 Elem)\n; rep: (as @Elem_1 Elem)\n"
       "(define-fun a () Elem (as @Elem_1 Elem))\n(define-fun n () Int (- 3))\n"
       "(define-fun p () Bool true)\n"
       "(define-fun s () (Set Elem) (set.union (set.singleton (as @Elem_1 Elem)) "
       "(set.singleton (as @Elem_0 Elem))))\n)\n",
       {":extrafuns ((Elem_0 Elem) (Elem_1 Elem))", ":assumption (distinct Elem_0 Elem_1)",
        ":assumption (forall ((x_1 Elem)) (or (= x_1 Elem_0) (= x_1 Elem_1)))",
        ":assumption (= a Elem_1)", ":assumption (= n (- 3))", ":assumption (= p true)",
        ":assumption (= s (insert Elem_0 Elem_1 (as emptySet (Set Elem))))"}},
      {"sequences, in order and with repeats; the empty one",
       "(benchmark b :logic ListWithLength :extrafuns ((l (List Int)) (e (List Bool))) "
       ":formula true)",
       "sat\n(\n(define-fun l () (Seq Int) (seq.++ (seq.unit 3) (seq.unit 1) (seq.unit 3)))\n"
       "(define-fun e () (Seq Bool) (as seq.empty (Seq Bool)))\n)\n",
       {":assumption (= l (cons 3 1 3 (as nil (List Int))))",
        ":assumption (= e (as nil (List Bool)))"}},
      {"relations: rows nested back into the tuples of the element sort",
       "(benchmark b :logic FiniteRelationWithCard\n"
       " :extrafuns ((r (Set ((ind Tuple 2) Int ((ind Tuple 2) Int Int)))) (u (Set Int))\n"
       "             (t ((ind Tuple 2) Int Bool))) :formula true)",
       "sat\n(\n(define-fun r () (Set (Tuple Int Int Int)) (set.union (set.singleton "
       "(tuple 4 5 6)) (set.singleton (tuple 1 2 3))))\n"
       "(define-fun u () (Set (Tuple Int)) (set.singleton (tuple 7)))\n"
       "(define-fun t () (Tuple Int Bool) (tuple 0 false))\n)\n",
       {":assumption (= r (insert ((ind tuple 2) 1 ((ind tuple 2) 2 3)) ((ind tuple 2) 4 "
        "((ind tuple 2) 5 6)) (as emptySet (Set ((ind Tuple 2) Int ((ind Tuple 2) Int Int))))))",
        ":assumption (= u (insert 7 (as emptySet (Set Int))))",
        ":assumption (= t ((ind tuple 2) 0 false))"}},
      {"maps: an element of the map sort read through domain_ and apply_",
       "(benchmark b :logic FiniteMap :extrafuns ((m (Map Int Int)) (k Int)) :formula true)",
       "sat\n(\n; cardinality of Map_Int_Int is 1\n; rep: (as @Map_Int_Int_0 Map_Int_Int)\n"
       "(define-fun apply_Map_Int_Int ((_arg_1 Map_Int_Int) (_arg_2 Int)) Int "
       "(ite (= _arg_2 2) 9 5))\n"
       "(define-fun domain_Map_Int_Int ((_arg_1 Map_Int_Int)) (Set Int) "
       "(set.union (set.singleton 2) (set.singleton 1)))\n"
       "(define-fun m () Map_Int_Int (as @Map_Int_Int_0 Map_Int_Int))\n"
       "(define-fun k () Int 0)\n)\n",
       {":assumption (= m (overwrite (overwrite (as emptyMap (Map Int Int)) 1 5) 2 9))",
        ":assumption (= k 0)"}},
      {"a function's decision table, with lets, and its default",
       "(benchmark b :logic FiniteSetWithCard :extrasorts ((Elem 0))\n"
       " :extrafuns ((f Elem Int Int) (g Int Bool)) :formula true)",
       "sat\n(\n; cardinality of Elem is 2\n; rep: (as @Elem_0 Elem)\n; rep: (as @Elem_1 Elem)\n"
       "(define-fun f ((_arg_1 Elem) (_arg_2 Int)) Int (let ((_let_1 (= _arg_2 3))) "
       "(ite (= (as @Elem_0 Elem) _arg_1) (ite _let_1 7 9) (ite (= (as @Elem_1 Elem) _arg_1) "
       "(ite _let_1 8 9) 9))))\n"
       "(define-fun g ((_arg_1 Int)) Bool (= _arg_1 3))\n)\n",
       {":extrafuns ((Elem_0 Elem) (Elem_1 Elem))", ":assumption (distinct Elem_0 Elem_1)",
        ":assumption (forall ((x_1 Elem)) (or (= x_1 Elem_0) (= x_1 Elem_1)))",
        ":assumption (forall ((x_1 Elem) (x_2 Int)) (= (f x_1 x_2) (ite (and (= x_1 Elem_0) "
        "(= x_2 3)) 7 (ite (and (= x_1 Elem_1) (= x_2 3)) 8 9))))",
        ":assumption (forall ((x_1 Int)) (= (g x_1) (ite (= x_1 3) true false)))"}},
      {"a tree of ites: its rows once, the branches its path rules out never",
       "(benchmark b :logic FiniteSetWithCard :extrafuns ((f Int Int Int)) :formula true)",
       "sat\n(\n(define-fun f ((_arg_1 Int) (_arg_2 Int)) Int (ite (= _arg_1 1) "
       "(ite (= _arg_2 2) 5 (ite (= _arg_2 2) 6 0)) (ite (= _arg_1 1) 7 (ite (= 3 _arg_1) "
       "(ite (= _arg_2 4) 8 0) 0))))\n)\n",
       {":assumption (forall ((x_1 Int) (x_2 Int)) (= (f x_1 x_2) (ite (and (= x_1 1) "
        "(= x_2 2)) 5 (ite (and (= x_1 3) (= x_2 4)) 8 0))))"}},
      {"a Bool parameter tested bare takes both truth values",
       "(benchmark b :logic FiniteSetWithCard :extrafuns ((f Int Bool Int)) :formula true)",
       "sat\n(\n(define-fun f ((_arg_1 Int) (_arg_2 Bool)) Int "
       "(ite (= _arg_1 1) (ite _arg_2 5 6) 6))\n)\n",
       {":assumption (forall ((x_1 Int) (x_2 Bool)) (= (f x_1 x_2) (ite (and (= x_1 1) "
        "(= x_2 true)) 5 6)))"}},
      {"elements of an applied sort constructor, named after the sort; no universe listed",
       "(benchmark b :logic FiniteSetWithCard :extrasorts ((Elem 0) (Pair 2))\n"
       " :extrafuns ((p (Pair Elem Int)) (q (Pair Elem Int))) :formula true)",
       "sat\n(\n(define-fun p () (Pair Elem Int) (as @(Pair Elem Int)_1 (Pair Elem Int)))\n"
       "(define-fun q () (Pair Elem Int) (as @(Pair Elem Int)_0 (Pair Elem Int)))\n)\n",
       {":extrafuns ((Pair_Elem_Int_0 (Pair Elem Int)) (Pair_Elem_Int_1 (Pair Elem Int)))",
        ":assumption (distinct Pair_Elem_Int_0 Pair_Elem_Int_1)",
        ":assumption (= p Pair_Elem_Int_0)", ":assumption (= q Pair_Elem_Int_1)"}},
      {"names the script renamed are the benchmark's again; element names avoid declared ones",
       "(benchmark b :logic FiniteSetWithCard :extrasorts ((Elem 0))\n"
       " :extrafuns ((select Elem) (Elem_0 Int)) :formula true)",
       "sat\n(\n; cardinality of Elem is 1\n; rep: (as @Elem_0 Elem)\n"
       "(define-fun preproc_select () Elem (as @Elem_0 Elem))\n(define-fun Elem_0 () Int 1)\n)\n",
       {":extrafuns ((Elem_0_ Elem))", ":assumption (forall ((x_1 Elem)) (= x_1 Elem_0_))",
        ":assumption (= select Elem_0_)", ":assumption (= Elem_0 1)"}},
      {"a range given by counts: values outside the keys read are made to fill it",
       "(benchmark b :logic FiniteMap :extrafuns ((m (Map Int Bool)))\n"
       " :formula (and (= (card (range m)) 2) (= (card (domain m)) 2)))",
       "sat\n(\n; cardinality of Map_Int_Bool is 1\n"
       "; rep: (as @Map_Int_Bool_0 Map_Int_Bool)\n"
       "(define-fun apply_Map_Int_Bool ((_arg_1 Map_Int_Bool) (_arg_2 Int)) Bool true)\n"
       "(define-fun domain_Map_Int_Bool ((_arg_1 Map_Int_Bool)) (Set Int) "
       "(set.union (set.singleton (- 1)) (set.singleton 0)))\n"
       "(define-fun range_Map_Int_Bool ((_arg_1 Map_Int_Bool)) (Set Bool) "
       "(set.union (set.singleton false) (set.singleton true)))\n"
       "(define-fun m () Map_Int_Bool (as @Map_Int_Bool_0 Map_Int_Bool))\n)\n",
       {":assumption (= m (overwrite (overwrite (as emptyMap (Map Int Bool)) (- 1) false) 0 "
        "true))"}},
  };
  for (const ReadCase &c : cases)
    EXPECT_EQ(printedModel(c.benchmark, c.output), c.lines) << c.what;
}

TEST(ModelReader, HeadAndTailOfNilAndApplyOutsideTheDomain) {
  Cvc5Model::Cvc5Translation lists = translateText(
      "(benchmark b :logic ListWithLength :formula (= (head (tail (as nil (List Int)))) 1))");
  Models::Model model =
      Cvc5Model::readModel(*lists.benchmark, lists.encodings(),
                           "sat\n(\n(define-fun headOfNil_List_Int () Int (- 1))\n"
                           "(define-fun tailOfNil_List_Int () (Seq Int) (seq.unit 2))\n)\n");
  ASSERT_NE(model.head("(List Int)"), nullptr);
  EXPECT_EQ(model.head("(List Int)")->toString(), "-1");
  ASSERT_NE(model.tail("(List Int)"), nullptr);
  EXPECT_EQ(model.tail("(List Int)")->toString(), "[2]");

  // cvc5 gives head of nil an element its universe leaves out: head of nil stays unknown.
  Cvc5Model::Cvc5Translation elements = translateText(
      "(benchmark b :logic ListWithLength :extrasorts ((U 0)) :extrafuns ((u U))"
      " :formula (= (head (as nil (List U))) u))");
  model = Cvc5Model::readModel(*elements.benchmark, elements.encodings(),
                               "sat\n(\n; cardinality of U is 1\n; rep: (as @U_0 U)\n"
                               "(define-fun headOfNil_List_U () U (as @U_1 U))\n"
                               "(define-fun u () U (as @U_0 U))\n)\n");
  EXPECT_EQ(model.head("(List U)"), nullptr);
  ASSERT_NE(model.constant("u"), nullptr);

  Cvc5Model::Cvc5Translation maps = translateText(
      "(benchmark b :logic FiniteMap :extrafuns ((m (Map Int Int))) :formula (= (apply m 4) 0))");
  model = Cvc5Model::readModel(
      *maps.benchmark, maps.encodings(),
      "sat\n(\n; cardinality of Map_Int_Int is 1\n; rep: (as @Map_Int_Int_0 Map_Int_Int)\n"
      "(define-fun apply_Map_Int_Int ((_arg_1 Map_Int_Int) (_arg_2 Int)) Int "
      "(ite (= _arg_2 1) 5 (ite (= _arg_2 4) 0 3)))\n"
      "(define-fun domain_Map_Int_Int ((_arg_1 Map_Int_Int)) (Set Int) (set.singleton 1))\n"
      "(define-fun m () Map_Int_Int (as @Map_Int_Int_0 Map_Int_Int))\n)\n");
  Models::Value m = *model.constant("m");
  EXPECT_EQ(m.toString(), "{1 -> 5}");
  ASSERT_NE(model.apply("(Map Int Int)", m, Models::Value::integer(4)), nullptr);
  EXPECT_EQ(model.apply("(Map Int Int)", m, Models::Value::integer(4))->toString(), "0");
  EXPECT_EQ(model.apply("(Map Int Int)", m, Models::Value::integer(8))->toString(), "3");
}

struct RefusalCase {
  const char *what;
  std::string output;
  std::string message; // a part of the error's message
};

// Whatever the reader does not understand is refused with what it was, never read as some
// value.
TEST(ModelReader, RefusesWhatItDoesNotUnderstand) {
  const std::string benchmark =
      "(benchmark b :logic FiniteSetWithCard :extrasorts ((Elem 0))\n"
      " :extrafuns ((n Int) (s (Set Int)) (f Int Int) (h Int Int Int) (e Elem)) :formula true)";
  const std::string elem = "; cardinality of Elem is 1\n; rep: (as @Elem_0 Elem)\n"
                           "(define-fun e () Elem (as @Elem_0 Elem))\n";
  const std::string rest = "(define-fun s () (Set Int) (as set.empty (Set Int)))\n"
                           "(define-fun f ((_arg_1 Int)) Int 0)\n"
                           "(define-fun h ((_arg_1 Int) (_arg_2 Int)) Int 0)\n" +
                           elem;
  const std::vector<RefusalCase> cases = {
      {"another answer", "unsat\n", "begins with 'unsat', not sat"},
      {"an error before the answer", "(error \"no\")\nsat\n", "not sat"},
      {"no model", "sat\n", "printed no model"},
      {"a cut-off model", "sat\n(\n(define-fun n () Int 1)\n", "ends inside a parenthesis"},
      {"something after the model", "sat\n(\n)\n(x)\n", "more than one model"},
      {"a rational", "sat\n(\n(define-fun n () Int (/ 1 2))\n" + rest + ")\n",
       "an integer the reader does not understand: (/ 1 2)"},
      {"an integer beyond 64 bits",
       "sat\n(\n(define-fun n () Int 99999999999999999999)\n" + rest + ")\n", "beyond 64 bits"},
      {"a comment it does not know",
       "sat\n(\n; approximate\n(define-fun n () Int 1)\n" + rest + ")\n",
       "a comment the reader does not understand: ; approximate"},
      {"another set form",
       "sat\n(\n(define-fun n () Int 1)\n"
       "(define-fun s () (Set Int) (set.insert 1 (as set.empty (Set Int))))\n"
       "(define-fun f ((_arg_1 Int)) Int 0)\n(define-fun h ((_arg_1 Int) (_arg_2 Int)) Int 0)\n" +
           elem + ")\n",
       "a set the reader does not understand: (set.insert"},
      {"a body that computes on its argument",
       "sat\n(\n(define-fun n () Int 1)\n"
       "(define-fun s () (Set Int) (as set.empty (Set Int)))\n"
       "(define-fun f ((_arg_1 Int)) Int (ite (<= _arg_1 3) 1 2))\n"
       "(define-fun h ((_arg_1 Int) (_arg_2 Int)) Int 0)\n" +
           elem + ")\n",
       "an operation the reader does not evaluate on an argument: (<= _arg_1 3)"},
      {"a body that returns its argument",
       "sat\n(\n(define-fun n () Int 1)\n"
       "(define-fun s () (Set Int) (as set.empty (Set Int)))\n"
       "(define-fun f ((_arg_1 Int)) Int _arg_1)\n"
       "(define-fun h ((_arg_1 Int) (_arg_2 Int)) Int 0)\n" +
           elem + ")\n",
       "f: a value that is an argument, not a table"},
      {"two parameters compared",
       "sat\n(\n(define-fun n () Int 1)\n"
       "(define-fun s () (Set Int) (as set.empty (Set Int)))\n"
       "(define-fun f ((_arg_1 Int)) Int 0)\n"
       "(define-fun h ((_arg_1 Int) (_arg_2 Int)) Int (ite (= _arg_1 _arg_2) 1 0))\n" +
           elem + ")\n",
       "h: a comparison the reader does not understand: (= _arg_1 _arg_2)"},
      {"a value outside the table that depends on one argument",
       "sat\n(\n(define-fun n () Int 1)\n"
       "(define-fun s () (Set Int) (as set.empty (Set Int)))\n"
       "(define-fun f ((_arg_1 Int)) Int 0)\n"
       "(define-fun h ((_arg_1 Int) (_arg_2 Int)) Int (ite (= _arg_1 1) 5 0))\n" +
           elem + ")\n",
       "h: a value outside its table that depends on some of the arguments"},
      {"an element the universe does not list",
       "sat\n(\n(define-fun n () Int 1)\n" +
           std::string("(define-fun s () (Set Int) (as set.empty (Set Int)))\n"
                       "(define-fun f ((_arg_1 Int)) Int 0)\n(define-fun h ((_arg_1 Int) (_arg_2 "
                       "Int)) Int 0)\n"
                       "; cardinality of Elem is 1\n; rep: (as @Elem_0 Elem)\n"
                       "(define-fun e () Elem (as @Elem_3 Elem))\n)\n"),
       "an element outside the universe the model lists"},
      {"a declared name without a value", "sat\n(\n(define-fun n () Int 1)\n)\n",
       "the model gives no value to s"},
      {"a name defined twice", "sat\n(\n(define-fun n () Int 1)\n(define-fun n () Int 2)\n)\n",
       "a symbol defined twice in the model: n"},
  };
  for (const RefusalCase &c : cases) {
    Cvc5Model::Cvc5Translation translation = translateText(benchmark);
    try {
      Cvc5Model::readModel(*translation.benchmark, translation.encodings(), c.output);
      ADD_FAILURE() << c.what << ": read without an error";
    } catch (const Cvc5Model::ModelReadError &error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.what << ": " << error.what();
    }
  }
}

// Reading and printing take no call stack over the depth of a term.
TEST(ModelReader, DeepTermsCostNoCallStack) {
  const int n = 100000;
  std::string set = "(as set.empty (Set Int))";
  std::string text;
  for (int i = 0; i < n; ++i)
    text += "(set.union (set.singleton " + std::to_string(i) + ") ";
  text += set + std::string(n, ')');
  Cvc5Model::Cvc5Translation translation = translateText(
      "(benchmark b :logic FiniteSetWithCard :extrafuns ((s (Set Int))) :formula true)");
  Models::Model model =
      Cvc5Model::readModel(*translation.benchmark, translation.encodings(),
                           "sat\n(\n(define-fun s () (Set Int) " + text + ")\n)\n");
  EXPECT_EQ(model.constant("s")->size(), static_cast<std::size_t>(n));
}

} // namespace

namespace {

// One term prints one way, spaced canonically; a symbol keeps its bars only where it needs
// them, so that |x y| and the two symbols x y stay apart.
TEST(SExpr, PrintsEachTermOneWay) {
  Cvc5Model::SExprArena arena;
  std::vector<Cvc5Model::SExprArena::Id> tops = arena.readAll(
      "(f  |a|\n b) ; note\n(f |a b|) (f a b) \"q\"\"uote\"", [](const std::string &) {});
  ASSERT_EQ(tops.size(), 4u);
  EXPECT_EQ(arena.print(tops[0]), "(f a b)");
  EXPECT_EQ(arena.print(tops[1]), "(f |a b|)");
  EXPECT_EQ(arena.print(tops[2]), "(f a b)");
  EXPECT_EQ(arena.print(tops[3]), "\"q\"\"uote\"");
  EXPECT_THROW(arena.readAll("(f (g)", [](const std::string &) {}), Cvc5Model::ModelReadError);
  EXPECT_THROW(arena.readAll("f)", [](const std::string &) {}), Cvc5Model::ModelReadError);
  EXPECT_THROW(arena.readAll("|open", [](const std::string &) {}), Cvc5Model::ModelReadError);
}

} // namespace

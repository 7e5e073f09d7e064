#include "resolver/TranslateBenchmark.h"

#include "ExpressionText.h"
#include "substitutions/BenchmarkLetElimination.h"
#include "theories/Empty.h"
#include "theories/Integers.h"
#include "theories/LRM.h"
#include "theories/ParentMonoFunction.h"

#include <cstdio>

using ExpressionText::messageOf;
using ExpressionText::show;
using Resolver::Benchmark;

namespace {

CountingPtr<Benchmark> translateText(const std::string &text) {
  FILE *stream = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), stream);
  std::rewind(stream);
  struct Closer {
    FILE *stream;
    ~Closer() { std::fclose(stream); }
  } closer{stream};
  return Resolver::translateBenchmark(stream);
}

// The benchmark in the combined logic with the given attributes after
// :logic.
CountingPtr<Benchmark> translateLrm(const std::string &attributes) {
  return translateText("(benchmark b :logic LRM " + attributes + ")");
}

std::vector<std::string> shownAssumptions(const Benchmark &benchmark) {
  std::vector<std::string> shown;
  for (const auto &assumption : benchmark.assumptions)
    shown.push_back(show(assumption));
  return shown;
}

} // namespace

TEST(BenchmarkTranslation, AMinimalBenchmarkHasOnlyItsFormula) {
  CountingPtr<Benchmark> benchmark =
      translateText("(benchmark small :logic ListWithLength :formula true)");
  EXPECT_EQ(benchmark->name, "small");
  EXPECT_EQ(benchmark->logic, "ListWithLength");
  ASSERT_NE(benchmark->theory, nullptr);
  EXPECT_TRUE(benchmark->extraSorts.empty());
  EXPECT_TRUE(benchmark->extraFunctions.empty());
  EXPECT_TRUE(benchmark->assumptions.empty());
  auto formula = dynamicCast<SMTLibAbsyn::FunctionApp>(benchmark->formula);
  ASSERT_TRUE(formula);
  EXPECT_EQ(formula->function, benchmark->theory->coreTheory()->trueFunction);
}

TEST(BenchmarkTranslation, EveryLogicNameSelectsItsTheory) {
  for (const char *logic :
       {"FiniteSetWithCard", "ListWithLength", "FiniteMap", "FiniteRelationWithCard", "LRM"}) {
    CountingPtr<Benchmark> benchmark =
        translateText(std::string("(benchmark b :logic ") + logic + " :formula (= (+ 1 2) 3))");
    EXPECT_EQ(benchmark->logic, logic);
    EXPECT_EQ(show(benchmark->formula), "(= (+ 1 2) 3)") << logic;
  }
}

TEST(BenchmarkTranslation, IgnoredAttributesAreReportedAndChangeNothing) {
  testing::internal::CaptureStderr();
  CountingPtr<Benchmark> benchmark =
      translateText("(benchmark b :status sat :logic LRM :notes \"n\" :formula true :source)");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Ignoring :status sat \nIgnoring :notes \"n\"\nIgnoring :source \n");
  EXPECT_EQ(show(benchmark->formula), "true");
}

// Attributes are translated while later ones are still being parsed; what
// is reported must not depend on that.
TEST(BenchmarkTranslation, ErrorsAndWarningsAreReportedAsIfTheWholeInputWereParsedFirst) {
  struct Case {
    const char *attributes;
    const char *error;
    const char *warnings;
  };
  const Case cases[] = {
      // A syntax error anywhere wins, and the warnings before it are dropped.
      {":status sat :assumption f :formula true :notes", "Parsing failed",
       "error: syntax error\n  at line 1, column 71: found ')', expected a string literal\n"},
      {":formula true :formula false :notes \"n\" :formula (", "Parsing failed",
       "error: syntax error\n  at line 1, column 75: found ')', expected a function symbol, let, "
       "forall, exists or annot\n"},
      {":status sat :formula true) x", "Parsing failed",
       "error: syntax error\n  at line 1, column 52: found 'x', expected end of input (the "
       "benchmark is complete)\n"},
      // Otherwise the first translation error, after the warnings before it.
      {":status sat :assumption f :notes \"n\" :formula g",
       "The symbol f is not declared\n  in f \n  in :assumption f \n  at line 1, column 49",
       "Ignoring :status sat \n"},
      {":status sat :notes \"n\"", "Benchmark must contain a :formula",
       "Ignoring :status sat \nIgnoring :notes \"n\"\n"},
  };
  for (const Case &c : cases) {
    testing::internal::CaptureStderr();
    std::string error = messageOf(
        [&] { translateText(std::string("(benchmark b :logic LRM ") + c.attributes + ")"); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.warnings) << c.attributes;
    EXPECT_EQ(error, c.error) << c.attributes;
  }
}

TEST(BenchmarkTranslation, ExtraSortsDeclareConstructorsAndSynonyms) {
  CountingPtr<Benchmark> benchmark =
      translateLrm(":extrasorts ((U 0) (S (Set U)) (P 2147483647) (W 1 :note x))"
                   ":extrafuns ((s S) (w (W Int))) :formula (subset s s)");
  ASSERT_EQ(benchmark->extraSorts.size(), 3u);
  EXPECT_EQ(benchmark->extraSorts[0]->name.toString(), "U");
  EXPECT_EQ(benchmark->extraSorts[0]->arity, 0);
  EXPECT_EQ(benchmark->extraSorts[1]->arity, 2147483647);
  EXPECT_EQ(benchmark->extraSorts[2]->name.toString(), "W");
  EXPECT_EQ(benchmark->extraSorts[2]->arity, 1);
  // The synonym stands for its sort wherever it is written.
  const auto &s = benchmark->extraFunctions[0];
  EXPECT_EQ(s->resultSort->toString(), "(Set U)");
  EXPECT_EQ(s->resultSort->args[0]->ctor, benchmark->extraSorts[0]);
  EXPECT_EQ(benchmark->extraFunctions[1]->resultSort->toString(), "(W Int)");
}

TEST(BenchmarkTranslation, ExtraFunsDeclareFunctionsAndSkipLiteralDeclarations) {
  CountingPtr<Benchmark> benchmark =
      translateLrm(":extrafuns ((c Int) (0 Int) (NUMERAL Int) (f Int Bool Int :weight 2))"
                   ":formula (= (f c true) 0)");
  ASSERT_EQ(benchmark->extraFunctions.size(), 2u);
  const auto &c = benchmark->extraFunctions[0];
  EXPECT_EQ(c->name.toString(), "c");
  EXPECT_TRUE(c->argSorts.empty());
  const auto &f = benchmark->extraFunctions[1];
  ASSERT_EQ(f->argSorts.size(), 2u);
  EXPECT_EQ(f->argSorts[1]->toString(), "Bool");
  EXPECT_EQ(f->resultSort->toString(), "Int");
  auto equation = dynamicCast<SMTLibAbsyn::FunctionApp>(benchmark->formula);
  EXPECT_EQ(dynamicCast<SMTLibAbsyn::FunctionApp>(equation->args[0])->function, f);
}

TEST(BenchmarkTranslation, MacrosAreFunctionsDefinedByAnAxiomInAttributeOrder) {
  CountingPtr<Benchmark> benchmark =
      translateLrm(":assumption (> 1 0)"
                   ":extrafuns ((inc ((x Int)) (+ x 1)) (pick ((x Int) (y Bool)) (ite y x 0)))"
                   ":assumption (> (inc 1) (pick 2 false))"
                   ":formula true");
  ASSERT_EQ(benchmark->extraFunctions.size(), 2u);
  const auto &inc = benchmark->extraFunctions[0];
  EXPECT_EQ(inc->argSorts.size(), 1u);
  EXPECT_EQ(inc->resultSort->toString(), "Int");
  EXPECT_EQ(benchmark->extraFunctions[1]->argSorts[1]->toString(), "Bool");
  EXPECT_EQ(shownAssumptions(*benchmark),
            (std::vector<std::string>{
                "(> 1 0)",
                "(forall ((x Int)) (= (inc #0) (+ #0 1)))",
                "(forall ((x Int) (y Bool)) (= (pick #1 #0) (ite #0 #1 0)))",
                "(> (inc 1) (pick 2 false))",
            }));
  // The axiom's equation is the core theory's =, and its left side applies
  // the declared function itself.
  auto axiom = dynamicCast<SMTLibAbsyn::QuantifiedExpression>(benchmark->assumptions[1]);
  EXPECT_EQ(axiom->quantifier, SMTLibAbsyn::QuantifierKind::Forall);
  auto equation = dynamicCast<SMTLibAbsyn::FunctionApp>(axiom->body);
  EXPECT_EQ(Theories::parentOf(*equation->function),
            benchmark->theory->coreTheory()->eqFamily.get());
  EXPECT_EQ(dynamicCast<SMTLibAbsyn::FunctionApp>(equation->args[0])->function, inc);
}

TEST(BenchmarkTranslation, MinusWithOneIntegerArgumentIsNegation) {
  CountingPtr<Benchmark> benchmark =
      translateLrm(":extrafuns ((x Int) (p Bool) (q Bool)) :assumption (= (- x) (- 1 x 2))"
                   ":formula (= (- p) q)");
  auto *lrm = dynamic_cast<Theories::LRM *>(benchmark->theory);
  ASSERT_NE(lrm, nullptr);
  auto equation = dynamicCast<SMTLibAbsyn::FunctionApp>(benchmark->assumptions[0]);
  auto negation = dynamicCast<SMTLibAbsyn::FunctionApp>(equation->args[0]);
  EXPECT_EQ(negation->function, lrm->integers->negFunction);
  EXPECT_EQ(show(equation), "(= (- x) (- (- 1 x) 2))");
  EXPECT_EQ(dynamicCast<SMTLibAbsyn::FunctionApp>(equation->args[1])->function,
            lrm->integers->minusFunction);
  // Another sort: the one-argument form of the associative minus.
  EXPECT_EQ(show(benchmark->formula), "(= p q)");
  EXPECT_EQ(messageOf([] { translateLrm(":formula (= (as - Int) 1)"); }),
            "The symbol - of sort Int is not declared\n"
            "  in (as - Int) \n"
            "  in :formula (= (as - Int) 1) \n  at line 1, column 37");
}

TEST(BenchmarkTranslation, ACastChoosesThePolymorphicInstanceOfItsSort) {
  CountingPtr<Benchmark> benchmark = translateLrm(":formula (= (length (as nil (List Int))) 0)");
  auto equation = dynamicCast<SMTLibAbsyn::FunctionApp>(benchmark->formula);
  auto length = dynamicCast<SMTLibAbsyn::FunctionApp>(equation->args[0]);
  auto nil = dynamicCast<SMTLibAbsyn::FunctionApp>(length->args[0]);
  EXPECT_EQ(nil->function->name.toString(), "nil");
  EXPECT_EQ(nil->getSort()->toString(), "(List Int)");
  EXPECT_EQ(length->getSort()->toString(), "Int");
}

TEST(BenchmarkLetElimination, RemovesTermLetsFromAssumptionsAndTheFormula) {
  CountingPtr<Benchmark> benchmark =
      translateLrm(":extrafuns ((f Int Int))"
                   ":assumption (forall ((y Int)) (= (let ((x (f y))) (+ x x)) y))"
                   ":assumption (let ((x 1)) (> x 0))"
                   ":formula (> (let ((x 2) (z 3)) (f z)) 0)");
  CountingPtr<SMTLibAbsyn::Expression> unchanged = benchmark->assumptions[1];
  Substitutions::eliminateLets(benchmark);
  EXPECT_EQ(shownAssumptions(*benchmark),
            (std::vector<std::string>{"(forall ((y Int)) (= (+ (f #0) (f #0)) #0))",
                                      "(let ((x 1)) (> #0 0))"}));
  EXPECT_EQ(benchmark->assumptions[1], unchanged);
  EXPECT_EQ(show(benchmark->formula), "(> (f 3) 0)");
}

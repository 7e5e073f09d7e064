#include "ParseHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ParseHelpers;

struct Rendering {
  const char *input;
  const char *printed;
};

// Whole benchmarks: one of every class, and the spacing rules around
// parentheses and strings. Layout and comments of the input are not kept.
const Rendering renderings[] = {
    {"(benchmark b\n  :logic L ; the logic\n  :formula p)", "(benchmark b :logic L :formula p) "},
    {"(benchmark b :family F :status sat :status unsat :status unknown :formula p)",
     "(benchmark b :family F :status sat :status unsat :status unknown :formula p) "},
    {"(benchmark b :notes \"n\" :formula p)", "(benchmark b :notes \"n\":formula p) "},
    {"(benchmark b :notes \"q\\\"q\")", "(benchmark b :notes \"q\"q\") "},
    {"(benchmark b :notes \"two\\nlines\")", "(benchmark b :notes \"two\nlines\") "},
    {"(benchmark b :extrasorts ((U 0 :k) (S (Set (ind A 1 2))) ((ind T 3) U)))",
     "(benchmark b :extrasorts ((U 0 :k) (S (Set (ind A 1 2))) ((ind T 3) U))) "},
    {"(benchmark b :extrafuns ((c Int) (f Int Int :a 1 :b) (m ((x Int)) (+ x 1) :k) (NUMERAL Int)"
     " (RATIONAL R) (HEXADECIMAL H) (BINARY B) (STRING S) (1.5 R) (#hexF H) (#bin1 B) (\"s\" S)))",
     "(benchmark b :extrafuns ((c Int) (f Int Int :a 1 :b) (m ((x Int)) (+ x 1) :k) (NUMERAL Int)"
     " (RATIONAL R) (HEXADECIMAL H) (BINARY B) (STRING S) (1.5 R) (#hexF H) (#bin1 B) (\"s\"S))) "},
    {"(benchmark b :assumption (let ((x 1) (y 2)) (exists ((z Int)) (annot (< x y z) :named n))))",
     "(benchmark b :assumption (let ((x 1) (y 2)) (exists ((z Int)) (annot (< x y z) :named "
     "n)))) "},
    {"(benchmark b :formula ((as f (Set Int)) (ind g 1) x))",
     "(benchmark b :formula ((as f (Set Int)) (ind g 1) x)) "},
    {"(benchmark b :source)", "(benchmark b :source) "},
    {"(benchmark b :source (1 2) :k ( ) :j (a (\"x\" |q r|)))",
     "(benchmark b :source (1 2) :k () :j (a (\"x\"|q r|))) "},
};

TEST(PrintAbsyn, RendersEveryClass) {
  for (const Rendering &r : renderings) {
    ParseOutcome outcome = parseText(r.input);
    ASSERT_NE(outcome.tree, nullptr) << r.input << ": " << outcome.errors;
    EXPECT_EQ(printNode(outcome.tree.get()), r.printed);
  }
}

TEST(PrintAbsyn, PartsOfATreeAsInMessages) {
  ParseOutcome outcome =
      parseText("(benchmark b :source :k (1 2) :extrafuns ((f (List Int) Int)) :formula p)");
  Benchmark *benchmark = asBenchmark(outcome);
  ASSERT_NE(benchmark, nullptr);
  ListAttribute *attributes = benchmark->listAttribute;
  EXPECT_EQ(printNode(attributes->attribute), ":source ");
  EXPECT_EQ(printNode(attributes->listAttribute->attribute), ":k (1 2) ");
  auto *funs =
      dynamic_cast<ExtraFunsAttribute *>(attributes->listAttribute->listAttribute->attribute);
  auto *f = dynamic_cast<FunctionDecl *>(funs->listFunctionDeclC->functionDeclC);
  EXPECT_EQ(printNode(f->listSort), "(List Int) Int ");
  EXPECT_EQ(printNode(f->listSort->sort), "(List Int) ");
  // A list renders its elements and nothing between them.
  EXPECT_EQ(printNode(attributes), ":source :k (1 2) :extrafuns ((f (List Int) Int)) :formula p ");
}

TEST(PrintAbsyn, OnePrinterPrintsManyTimes) {
  ParseOutcome outcome = parseText(withFormula("(f \"a\" x)"));
  Term *term = formulaOf(outcome);
  PrintAbsyn printer;
  EXPECT_STREQ(printer.print(term), "(f \"a\"x) ");
  auto *application = dynamic_cast<FunctionTerm *>(term);
  EXPECT_STREQ(printer.print(application->listTerm->term), "\"a\"");
}

TEST(PrintAbsyn, LongAndDeepTreesGrowTheBuffer) {
  ParseOutcome flat = parseText(withFormula("(and " + repeat("p ", 1000000) + ")"));
  ASSERT_NE(flat.tree, nullptr);
  std::string printed = printNode(formulaOf(flat));
  EXPECT_EQ(printed, "(and " + repeat("p ", 999999) + "p) ");

  ParseOutcome deep = parseText(withFormula(repeat("(f ", 4000) + "x" + repeat(")", 4000)));
  ASSERT_NE(deep.tree, nullptr);
  EXPECT_EQ(printNode(formulaOf(deep)), repeat("(f ", 4000) + "x" + repeat(")", 3999) + ") ");
}

} // namespace

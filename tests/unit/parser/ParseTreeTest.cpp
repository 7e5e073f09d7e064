#include "ParseHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ParseHelpers;

const char *const kEverything =
    "(benchmark b :logic L :extrasorts ((U 0 :k (1 ())) (S (Set Int))) :extrafuns ((c Int)"
    " (m ((x Int)) (+ x 1)) (NUMERAL Int) (0 Int)) :assumption (let ((y \"s\")) (forall ((z U))"
    " (annot ((as f (Set Int)) (ind g 1) #hexA #bin1 1.5) :named n))) :status sat :notes \"n\""
    " :source)";

TEST(ParseTree, CloneCopiesTheWholeTree) {
  ParseOutcome outcome = parseText(kEverything);
  ASSERT_NE(outcome.tree, nullptr) << outcome.errors;
  std::string original = printNode(outcome.tree.get());
  std::unique_ptr<BenchmarkC> copy(outcome.tree->clone());
  auto *source = asBenchmark(outcome);
  auto *cloned = dynamic_cast<Benchmark *>(copy.get());
  ASSERT_NE(cloned, nullptr);
  EXPECT_NE(cloned->listAttribute, source->listAttribute);
  EXPECT_NE(cloned->listAttribute->attribute, source->listAttribute->attribute);
  // The copy is independent: freeing the original leaves it intact.
  outcome.tree.reset();
  EXPECT_EQ(printNode(copy.get()), original);
}

TEST(ParseTree, CopyAndAssignmentAreDeep) {
  ParseOutcome outcome = parseText(withFormula("(f x (g y))"));
  auto *term = dynamic_cast<FunctionTerm *>(formulaOf(outcome));
  ASSERT_NE(term, nullptr);
  FunctionTerm copy(*term);
  EXPECT_NE(copy.listTerm, term->listTerm);
  EXPECT_EQ(printNode(&copy), "(f x (g y)) ");

  EXPECT_EQ(copy.position.column, 23u);

  ParseOutcome other = parseText("(benchmark b :formula\n (h z))");
  copy = *dynamic_cast<FunctionTerm *>(formulaOf(other));
  other.tree.reset();
  EXPECT_EQ(printNode(&copy), "(h z) ");
  EXPECT_EQ(copy.position.text(), "line 2, column 2");
  FunctionTerm &same = copy;
  copy = same;
  EXPECT_EQ(printNode(&copy), "(h z) ");
}

TEST(ParseTree, CloneKeepsEmptyListsNull) {
  ParseOutcome outcome = parseText("(benchmark b :k ())");
  auto *attribute =
      dynamic_cast<AnnotationAttribute *>(asBenchmark(outcome)->listAttribute->attribute);
  auto *parameter = dynamic_cast<SomeAttrParam *>(
      dynamic_cast<AttrAnnotation *>(attribute->annotation)->attrParam);
  std::unique_ptr<SExpr> copy(parameter->sExpr->clone());
  auto *paren = dynamic_cast<ParenSExpr *>(copy.get());
  ASSERT_NE(paren, nullptr);
  EXPECT_EQ(paren->listSExpr, nullptr);
}

TEST(ParseTree, LongListsAreClonedAndFreedWithoutRecursion) {
  ParseOutcome outcome = parseText(withFormula("(and " + repeat("(p x) ", 1000000) + ")"));
  auto *conjunction = dynamic_cast<FunctionTerm *>(formulaOf(outcome));
  ASSERT_NE(conjunction, nullptr);
  std::unique_ptr<ListTerm> copy(conjunction->listTerm->clone());
  std::size_t count = 0;
  for (ListTerm *list = copy.get(); list; list = list->listTerm)
    ++count;
  EXPECT_EQ(count, 1000000u);
  copy.reset();
  outcome.tree.reset();

  // A chain built by hand, far deeper than the parser allows.
  Term *term = new NullaryTerm(new IdentifierRef(new SymbolIdent("x")));
  for (int i = 0; i < 1000000; ++i)
    term = new AnnotationTerm(term, new AttrAnnotation(":k", new NoAttrParam()));
  delete term;
}

TEST(ParseTree, DiscardSubtreeFreesEarlyAndLeavesNull) {
  ParseOutcome outcome = parseText("(benchmark b :logic L :formula (f x))");
  Benchmark *benchmark = asBenchmark(outcome);
  discardSubtree(benchmark->listAttribute->listAttribute->attribute);
  EXPECT_EQ(benchmark->listAttribute->listAttribute->attribute, nullptr);
  discardSubtree(benchmark->listAttribute->listAttribute->attribute);
  EXPECT_EQ(printNode(benchmark->listAttribute->attribute), ":logic L ");
}

// Records which visit operations accept calls.
class Recorder : public PrintAbsyn {
public:
  void visitListTerm(ListTerm *) override { calls += "ListTerm;"; }
  void visitFunctionTerm(FunctionTerm *) override { calls += "FunctionTerm;"; }
  void visitCastIdentifierRef(CastIdentifierRef *) override { calls += "Cast;"; }
  std::string calls;
};

TEST(ParseTree, AcceptCallsOnlyTheVisitOfItsOwnClass) {
  ParseOutcome outcome = parseText(withFormula("((as f S) x y z)"));
  auto *term = dynamic_cast<FunctionTerm *>(formulaOf(outcome));
  Recorder recorder;
  term->accept(&recorder);
  term->listTerm->accept(&recorder);
  term->symbolRef->accept(&recorder);
  EXPECT_EQ(recorder.calls, "FunctionTerm;ListTerm;Cast;");
}

} // namespace

#include "substitutions/Shift.h"
#include "unit/absyn/ExpressionFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace Fixtures;
using Substitutions::shift;

TEST(Shift, VariablesAtOrAboveTheCutoffMove) {
  Vocabulary v;
  struct Case {
    Expr input;
    std::int32_t cutoff, amount;
    const char *expected;
  };
  const Case cases[] = {
      {v.var(0), 0, 2, "#2"},
      {v.var(0), 1, 2, "#0"},
      {v.f->apply(v.var(0), v.var(3)), 2, 1, "(f #0 #4)"},
      // x is 1 and y is 0 under the quantifier; only x points outside.
      {v.all({"y"}, v.p->apply(v.var(1), v.var(0))), 0, 3, "(forall (y) (p #4 #0))"},
      // The binding lies outside the let's scope, the body inside it.
      {v.let({"x"}, {v.var(0)}, v.f->apply(v.var(0), v.var(1))), 0, 1, "(let ((x #1)) (f #0 #2))"},
      {v.let({"x", "y"}, {v.var(0), v.var(1)}, v.k->apply(v.var(0), v.var(1), v.var(2))), 0, 5,
       "(let ((x #5) (y #6)) (k #0 #1 #7))"},
      {v.all({"x", "y"}, v.all({"z"}, v.p->apply(v.var(3), v.var(4)))), 1, 2,
       "(forall (x y) (forall (z) (p #3 #6)))"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(show(shift(c.input, c.cutoff, c.amount)), c.expected) << show(c.input);
}

TEST(Shift, UnchangedExpressionsComeBackAsTheSameObject) {
  Vocabulary v;
  const Expr unchanged[] = {
      v.f->apply(v.g->apply(v.a->apply()), v.lit("1")),
      v.all({"x"}, v.p->apply(v.var(0), v.a->apply())),
      v.let({"x"}, {v.a->apply()}, v.g->apply(v.var(0))),
  };
  for (const Expr &e : unchanged)
    EXPECT_EQ(shift(e, 0, 4), e) << show(e);
  Expr open = v.f->apply(v.var(0), v.var(7));
  EXPECT_EQ(shift(open, 0, 0), open);
  EXPECT_EQ(shift(open, 8, 3), open);
}

TEST(Shift, RebuildsOnlyThePathToChangedVariables) {
  Vocabulary v;
  Expr untouched = v.g->apply(v.a->apply());
  Expr sort = v.var(2);
  auto shifted = shift(v.f->apply(untouched, v.g->apply(sort)), 0, 1).dynamicCast<FunctionApp>();
  ASSERT_TRUE(shifted);
  EXPECT_EQ(shifted->args[0], untouched);
  auto moved = shifted->args[1].dynamicCast<FunctionApp>()->args[0].dynamicCast<Variable>();
  EXPECT_EQ(moved->index, 3);
  EXPECT_EQ(moved->sort, v.intSort);
}

} // namespace

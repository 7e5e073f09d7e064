#include "substitutions/LetElimination.h"
#include "unit/absyn/ExpressionFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace Fixtures;
using Substitutions::eliminateLets;
using Substitutions::LetEnvironment;

// The nodes of an environment, from its head.
std::vector<LetEnvironment> nodesOf(const LetEnvironment &environment) {
  std::vector<LetEnvironment> nodes;
  for (LetEnvironment node = environment; node; node = node->tail)
    nodes.push_back(node);
  return nodes;
}

LetEnvironment environmentOf(std::vector<Expr> entries) {
  LetEnvironment environment;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
    environment = prepend(*entry, environment);
  return environment;
}

TEST(LetElimination, ExpressionsWithoutTermLetsComeBackAsTheSameObject) {
  Vocabulary v;
  const Expr unchanged[] = {
      v.f->apply(v.g->apply(v.a->apply()), v.lit("1")),
      v.all({"x", "y"}, v.all({"z"}, v.p->apply(v.var(2), v.var(0)))),
      v.let({"x"}, {v.g->apply(v.a->apply())}, v.q->apply(v.var(0))),
      v.all({"z"}, v.let({"x"}, {v.g->apply(v.var(0))}, v.p->apply(v.var(0), v.var(1)))),
  };
  for (const Expr &e : unchanged)
    EXPECT_EQ(eliminateLets(e), e) << show(e);
}

TEST(LetElimination, TermLetIsSubstitutedWithOneSharedObject) {
  Vocabulary v;
  Expr bound = v.g->apply(v.a->apply());
  Expr untouched = v.b->apply();
  Expr input = v.f->apply(v.let({"x"}, {bound}, v.h->apply(v.var(0), v.var(0))), untouched);
  auto result = eliminateLets(input).dynamicCast<FunctionApp>();
  ASSERT_TRUE(result);
  EXPECT_EQ(show(result), "(f (h (g a) (g a)) b)");
  auto substituted = result->args[0].dynamicCast<FunctionApp>();
  EXPECT_EQ(substituted->args[0], bound);
  EXPECT_EQ(substituted->args[1], bound);
  EXPECT_EQ(result->args[1], untouched);
}

TEST(LetElimination, BoundTermUsedUnderKeptBindersIsShiftedOnceForAllItsUses) {
  Vocabulary v;
  // (forall z (q (let x (g z) in (f x (t (forall w (let y a in (p x x))))))))
  Expr kept = v.all({"w"}, v.let({"y"}, {v.a->apply()}, v.p->apply(v.var(2), v.var(2))));
  Expr input = v.all({"z"}, v.q->apply(v.let({"x"}, {v.g->apply(v.var(0))},
                                             v.f->apply(v.var(0), v.t->apply(kept)))));
  Expr result = eliminateLets(input);
  EXPECT_EQ(show(result),
            "(forall (z) (q (f (g #0) (t (forall (w) (let ((y a)) (p (g #2) (g #2))))))))");
  // Down to the two uses under w and y, which must be one object.
  Expr inner = result->child(0)->child(0)->child(1)->child(0)->child(0)->child(1);
  ASSERT_EQ(inner->numChildren(), 2u) << show(inner);
  EXPECT_EQ(inner->child(0), inner->child(1));
}

TEST(LetElimination, Cases) {
  Vocabulary v;
  struct Case {
    const char *what;
    Expr input;
    const char *expected;
  };
  const Case cases[] = {
      {"two bindings: y is 0 and the second, x is 1 and the first",
       v.let({"x", "y"}, {v.a->apply(), v.b->apply()}, v.f->apply(v.var(1), v.var(0))), "(f a b)"},
      {"bindings are parallel: the second sees the outside, not x",
       v.all({"z"}, v.q->apply(v.let({"x", "y"}, {v.a->apply(), v.g->apply(v.var(0))},
                                     v.f->apply(v.var(0), v.var(2))))),
       "(forall (z) (q (f (g #0) #0)))"},
      {"nested term lets: the inner binding receives the outer bound term",
       v.let({"x"}, {v.g->apply(v.a->apply())},
             v.let({"y"}, {v.f->apply(v.var(0), v.var(0))}, v.h->apply(v.var(0), v.var(1)))),
       "(h (f (g a) (g a)) (g a))"},
      {"a let inside a binding is removed first",
       v.let({"x"}, {v.let({"y"}, {v.a->apply()}, v.g->apply(v.var(0)))},
             v.f->apply(v.var(0), v.b->apply())),
       "(f (g a) b)"},
      {"a term let under a quantifier, used under a further quantifier",
       v.all({"z"}, v.q->apply(v.let({"x"}, {v.g->apply(v.var(0))},
                                     v.t->apply(v.all({"w"}, v.p->apply(v.var(1), v.var(0))))))),
       "(forall (z) (q (t (forall (w) (p (g #1) #0)))))"},
      {"outer variables skip the removed let",
       v.all({"z"}, v.q->apply(v.let({"x"}, {v.a->apply()}, v.f->apply(v.var(0), v.var(1))))),
       "(forall (z) (q (f a #0)))"},
      {"a formula let stays, the term let inside its binding goes",
       v.all({"z"},
             v.let({"x"}, {v.let({"y"}, {v.g->apply(v.var(0))}, v.f->apply(v.var(0), v.var(1)))},
                   v.p->apply(v.var(0), v.var(1)))),
       "(forall (z) (let ((x (f (g #0) #0))) (p #0 #1)))"},
      {"a term let in a kept let's body sees the kept variable",
       v.let({"x"}, {v.a->apply()},
             v.q->apply(v.let({"y"}, {v.g->apply(v.var(0))}, v.f->apply(v.var(0), v.var(1))))),
       "(let ((x a)) (q (f (g #0) #0)))"},
      {"a formula let stays even when its bound expressions are terms",
       v.let({"x", "y"}, {v.a->apply(), v.lit("3")}, v.p->apply(v.var(1), v.var(0))),
       "(let ((x a) (y 3)) (p #1 #0))"},
      {"a kept let's body sees its own variables where its bindings' lets stood",
       v.all({"z"}, v.let({"x", "y"},
                          {v.a->apply(), v.let({"u", "w"}, {v.g->apply(v.var(0)), v.b->apply()},
                                               v.f->apply(v.var(1), v.var(0)))},
                          v.p->apply(v.var(1), v.var(2)))),
       "(forall (z) (let ((x a) (y (f (g #0) b))) (p #1 #2)))"},
      {"a quantified body under a removed let",
       v.t->apply(
           v.let({"x"}, {v.a->apply()}, v.t->apply(v.all({"w"}, v.p->apply(v.var(1), v.var(0)))))),
       "(t (t (forall (w) (p a #0))))"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(show(eliminateLets(c.input)), c.expected) << c.what;
}

TEST(LetElimination, StartsFromAGivenEnvironment) {
  Vocabulary v;
  LetEnvironment environment = environmentOf({v.b->apply(), v.a->apply()});
  EXPECT_EQ(show(eliminateLets(v.f->apply(v.var(1), v.var(0)), environment)), "(f a b)");
  EXPECT_EQ(show(eliminateLets(v.all({"x"}, v.p->apply(v.var(0), v.var(2))), environment)),
            "(forall (x) (p #0 a))");
  // A variable past the environment keeps its place outside it.
  EXPECT_EQ(show(eliminateLets(v.f->apply(v.var(0), v.var(3)), environment)), "(f b #1)");
}

TEST(LetElimination, UnderEnclosingBindersThatStay) {
  Vocabulary v;
  // Three enclosing variables, #0 the innermost.
  const std::vector<CountingPtr<Sort>> enclosing(3, v.intSort);
  Expr untouched = v.f->apply(v.var(0), v.var(2));
  EXPECT_EQ(eliminateLets(untouched, enclosing, nullptr), untouched);

  struct Case {
    const char *what;
    Expr input;
    const char *expected;
  };
  const Case cases[] = {
      {"a removed let between a use and the enclosing variables",
       v.let({"y"}, {v.var(2)}, v.f->apply(v.var(0), v.var(1))), "(f #2 #0)"},
      {"a kept quantifier above the removed let",
       v.all({"w"}, v.q->apply(v.let({"y"}, {v.var(3)}, v.f->apply(v.var(0), v.var(2))))),
       "(forall (w) (q (f #3 #1)))"},
      {"a kept formula let above the removed let",
       v.let({"x"}, {v.var(0)}, v.q->apply(v.let({"y"}, {v.var(1)}, v.g->apply(v.var(0))))),
       "(let ((x #0)) (q (g #1)))"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(show(eliminateLets(c.input, enclosing, nullptr)), c.expected) << c.what;

  const std::function<bool(const LetBinder &)> always = [](const LetBinder &) { return true; };
  EXPECT_EQ(show(eliminateLets(v.let({"x"}, {v.var(2)}, v.q->apply(v.var(0))), enclosing, &always)),
            "(q #2)");
}

TEST(LetElimination, ShiftEnvironment) {
  Vocabulary v;
  EXPECT_FALSE(Substitutions::shiftEnvironment(nullptr, 2));

  Expr closed = v.a->apply();
  LetEnvironment environment = environmentOf({v.var(0), closed, v.var(1), closed});
  const auto shifted = nodesOf(Substitutions::shiftEnvironment(environment, 2));
  ASSERT_EQ(shifted.size(), 4u);
  EXPECT_EQ(show(shifted[0]->head), "#2");
  EXPECT_EQ(shifted[1]->head, closed);
  EXPECT_EQ(show(shifted[2]->head), "#3");
  EXPECT_EQ(shifted[3], nodesOf(environment)[3]) << "the unchanged end is shared";
  EXPECT_EQ(show(environment->head), "#0") << "the old environment stays";
}

TEST(LetElimination, ExtendWithVariablesPutsTheLastAtIndexZero) {
  Vocabulary v;
  LetEnvironment outer = environmentOf({v.a->apply()});
  const auto extended = nodesOf(Substitutions::extendWithVariables(outer, {v.intSort, boolSort}));
  ASSERT_EQ(extended.size(), 3u);
  auto first = extended[0]->head.dynamicCast<Variable>();
  auto second = extended[1]->head.dynamicCast<Variable>();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->index, 0);
  EXPECT_EQ(first->sort, boolSort);
  EXPECT_EQ(second->index, 1);
  EXPECT_EQ(second->sort, v.intSort);
  EXPECT_EQ(extended[2], outer);
}

} // namespace

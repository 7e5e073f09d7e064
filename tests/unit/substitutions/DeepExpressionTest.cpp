// Expressions far deeper than the machine stack could recurse over: a long
// associative argument list becomes a chain of a million nested
// applications. Built, traversed, rewritten and freed on the 8 MB stack of
// the test's main thread.

#include "substitutions/LetElimination.h"
#include "substitutions/Shift.h"
#include "unit/absyn/ExpressionFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace Fixtures;

constexpr int chainLength = 1000000;

struct NodeCounter
    : Visitors::DefaultExpressionVisitor<int, std::int32_t, CountingPtr<Visitors::PreVisitResult>> {
  long nodes = 0;
  void visitExpression(const Expr &) override {
    ++nodes;
    result = Visitors::keepArg();
  }
};

long countNodes(const Expr &expression) {
  NodeCounter pre;
  Visitors::PassiveExpressionVisitor<int, const std::vector<int> *, int> post;
  Visitors::traverse(expression, 0, pre, post);
  return pre.nodes;
}

// (f a (f a ... (f a leaf)))
Expr chainOver(const Vocabulary &v, Expr leaf) {
  Expr chain = std::move(leaf);
  Expr a = v.a->apply();
  for (int i = 0; i < chainLength; ++i)
    chain = v.f->apply(a, chain);
  return chain;
}

TEST(DeepExpression, ChainOfApplications) {
  Vocabulary v;
  Expr chain = chainOver(v, v.var(0));
  EXPECT_EQ(countNodes(chain), 2L * chainLength + 1);

  EXPECT_EQ(Substitutions::eliminateLets(chain), chain);
  EXPECT_EQ(Substitutions::shift(chain, 1, 5), chain);

  Expr shifted = Substitutions::shift(chain, 0, 5);
  ASSERT_NE(shifted, chain);
  const Expression *bottom = shifted.get();
  while (auto *app = dynamic_cast<const FunctionApp *>(bottom))
    bottom = app->args[1].get();
  EXPECT_EQ(dynamic_cast<const Variable &>(*bottom).index, 5);

  Expr underBinder = Substitutions::eliminateLets(v.all({"x"}, v.q->apply(chain)));
  EXPECT_EQ(countNodes(underBinder), 2L * chainLength + 3);
  shifted = nullptr;
  chain = nullptr;
}

TEST(DeepExpression, ChainAroundATermLet) {
  Vocabulary v;
  Expr chain =
      chainOver(v, v.let({"x"}, {v.g->apply(v.b->apply())}, v.h->apply(v.var(0), v.var(0))));
  Expr result = Substitutions::eliminateLets(chain);
  ASSERT_NE(result, chain);
  EXPECT_EQ(countNodes(result), 2L * chainLength + 5);
}

TEST(DeepExpression, LongRunOfLetsInBodies) {
  // (let ((x0 a)) (let ((x1 (g x0))) ... (g xn))) becomes g applied n+1
  // times to a.
  Vocabulary v;
  constexpr int lets = 200000;
  Expr body = v.g->apply(v.var(0));
  for (int i = lets - 1; i > 0; --i)
    body = v.let({"x"}, {v.g->apply(v.var(0))}, body);
  body = v.let({"x"}, {v.a->apply()}, body);
  // The outermost binding refers to nothing; the rest to the previous let.
  Expr result = Substitutions::eliminateLets(body);
  EXPECT_EQ(countNodes(result), lets + 1L);
}

} // namespace

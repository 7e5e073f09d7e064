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

// Below the run of single-argument applications.
Expr bottomOf(Expr node) {
  while (node->numChildren() == 1)
    node = node->child(0);
  return node;
}

TEST(DeepExpression, ChainOfApplications) {
  // (g (g ... (g (let ((x (g b))) (h x #1))))), #1 being free.
  Vocabulary v;
  Expr chain = v.let({"x"}, {v.g->apply(v.b->apply())}, v.h->apply(v.var(0), v.var(1)));
  for (int i = 0; i < chainLength; ++i)
    chain = v.g->apply(chain);
  EXPECT_EQ(countNodes(chain), chainLength + 6L);

  // The free variable lies below the let's cutoff 2 + 1.
  EXPECT_EQ(Substitutions::shift(chain, 1, 5), chain);

  Expr eliminated = Substitutions::eliminateLets(chain);
  EXPECT_EQ(countNodes(eliminated), chainLength + 4L);
  EXPECT_EQ(show(bottomOf(eliminated)), "(h (g b) #0)");
  EXPECT_EQ(Substitutions::eliminateLets(eliminated), eliminated);

  Expr shifted = Substitutions::shift(eliminated, 0, 5);
  EXPECT_EQ(show(bottomOf(shifted)), "(h (g b) #5)");
  chain = nullptr;
  eliminated = nullptr;
  shifted = nullptr;
}

TEST(DeepExpression, LongRunOfLetsInBodies) {
  // (let ((x0 a)) (let ((x1 (g x0))) ... (g xn))) becomes g applied n+1
  // times to a.
  Vocabulary v;
  constexpr int lets = 100000;
  Expr body = v.g->apply(v.var(0));
  for (int i = lets - 1; i > 0; --i)
    body = v.let({"x"}, {v.g->apply(v.var(0))}, body);
  body = v.let({"x"}, {v.a->apply()}, body);
  // The outermost binding refers to nothing; the rest to the previous let.
  Expr result = Substitutions::eliminateLets(body);
  EXPECT_EQ(countNodes(result), lets + 1L);
}

} // namespace

namespace {

TEST(DeepExpression, LetsNestedInBindings) {
  // (let ((x (let ((x ... (let ((x a)) (g x)) ...)) (g x))) (g x)): the
  // bindings are freed of lets within the one traversal, so nesting in
  // bindings costs no machine stack either.
  Vocabulary v;
  constexpr int depth = 100000;
  Expr expression = v.a->apply();
  for (int i = 0; i < depth; ++i)
    expression = v.let({"x"}, {expression}, v.g->apply(v.var(0)));
  Expr result = Substitutions::eliminateLets(expression);
  EXPECT_EQ(countNodes(result), depth + 1L);
}

} // namespace

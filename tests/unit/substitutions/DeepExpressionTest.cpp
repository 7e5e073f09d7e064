// Expressions far deeper than the machine stack could recurse over: a long
// associative argument list becomes a chain of a million nested
// applications. Built, traversed, rewritten and freed on the 8 MB stack of
// the test's main thread.

#include "substitutions/LetElimination.h"
#include "substitutions/Shift.h"
#include "unit/absyn/ExpressionFixtures.h"

#include <gtest/gtest.h>

#include <utility>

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

namespace {

// Same kinds, functions and variable indices all the way down; walks both
// with one explicit stack.
bool sameShape(const Expr &left, const Expr &right) {
  std::vector<std::pair<Expr, Expr>> pending{{left, right}};
  while (!pending.empty()) {
    auto [a, b] = std::move(pending.back());
    pending.pop_back();
    const Expression &nodeA = *a;
    const Expression &nodeB = *b;
    if (typeid(nodeA) != typeid(nodeB) || a->numChildren() != b->numChildren())
      return false;
    if (auto va = a.dynamicCast<Variable>(); va && va->index != b.dynamicCast<Variable>()->index)
      return false;
    if (auto fa = a.dynamicCast<FunctionApp>();
        fa && fa->function != b.dynamicCast<FunctionApp>()->function)
      return false;
    for (unsigned i = 0; i < a->numChildren(); ++i)
      pending.emplace_back(a->child(i), b->child(i));
  }
  return true;
}

TEST(DeepExpression, WideQuantifierWithLetsThatReachAcrossIt) {
  // (forall (x0 ... xn-1) c) with c a chain of n links
  //   (p (let ((y xi)) (f y xj)) (t previous)),
  // each let reaching far into the quantifier's variables; it becomes
  //   (p (f xi xj) (t previous)).
  Vocabulary v;
  constexpr int width = 100000;
  Expr input = v.p->apply(v.var(0), v.var(width - 1));
  Expr expected = input;
  for (int i = 0; i < width; ++i) {
    const int j = static_cast<int>((i * 7919L) % width);
    input =
        v.p->apply(v.let({"y"}, {v.var(i)}, v.f->apply(v.var(0), v.var(j + 1))), v.t->apply(input));
    expected = v.p->apply(v.f->apply(v.var(i), v.var(j)), v.t->apply(expected));
  }
  std::vector<std::string> names(width, "x");
  input = v.all(names, input);
  expected = v.all(names, expected);
  EXPECT_TRUE(sameShape(Substitutions::eliminateLets(input), expected));
}

} // namespace

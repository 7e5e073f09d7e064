#include "unit/absyn/ExpressionFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Fixtures;

TEST(Expression, LeavesAndConstantsHaveNoChildren) {
  Vocabulary v;
  const Expr leaves[] = {v.var(0), v.lit("42"), v.a->apply()};
  for (const Expr &leaf : leaves) {
    EXPECT_EQ(leaf->numChildren(), 0u);
    EXPECT_EQ(leaf->withChildren({}), leaf);
    EXPECT_EQ(leaf->getSort(), v.intSort);
  }
}

TEST(Expression, FunctionAppChildrenAndSort) {
  Vocabulary v;
  Expr x = v.var(0), y = v.a->apply();
  auto app = v.f->apply(x, y);
  EXPECT_EQ(app->numChildren(), 2u);
  EXPECT_EQ(app->child(0), x);
  EXPECT_EQ(app->child(1), y);
  EXPECT_EQ(app->getSort(), v.intSort);
  EXPECT_EQ(app->function, v.f);
  EXPECT_EQ(v.p->apply(x, y)->getSort(), boolSort);
  EXPECT_EQ(v.k->apply(x, y, x)->args.size(), 3u);
  EXPECT_EQ(v.k->apply({x, y, x})->args.size(), 3u);
  EXPECT_EQ(v.g->apply(x)->args.size(), 1u);
}

TEST(Expression, BinderChildrenAndSorts) {
  Vocabulary v;
  Expr bound0 = v.a->apply(), bound1 = v.lit("1"), body = v.f->apply(v.var(1), v.var(0));
  auto let = v.let({"x", "y"}, {bound0, bound1}, body).dynamicCast<LetBinder>();
  ASSERT_TRUE(let);
  EXPECT_EQ(let->numChildren(), 3u);
  EXPECT_EQ(let->child(0), bound0);
  EXPECT_EQ(let->child(1), bound1);
  EXPECT_EQ(let->child(2), body);
  EXPECT_EQ(let->getSort(), v.intSort) << "a let has its body's sort";

  auto all = v.all({"x"}, body).dynamicCast<QuantifiedExpression>();
  auto some = exists({"x"}, {v.intSort}, body);
  EXPECT_EQ(all->quantifier, QuantifierKind::Forall);
  EXPECT_EQ(some->quantifier, QuantifierKind::Exists);
  EXPECT_EQ(QuantifiedExpression::forall({"x"}, {v.intSort}, body)->quantifier,
            QuantifierKind::Forall);
  EXPECT_EQ(QuantifiedExpression::exists({"x"}, {v.intSort}, body)->quantifier,
            QuantifierKind::Exists);
  EXPECT_EQ(all->numChildren(), 1u);
  EXPECT_EQ(all->child(0), body);
  EXPECT_EQ(all->getSort(), boolSort) << "Bool whatever the body";
}

// For each kind: its own children give back the node; one new child gives
// a new node of the same kind sharing every other child.
TEST(Expression, WithChildrenKeepsOrSharesChildren) {
  Vocabulary v;
  Expr x = v.var(0), y = v.a->apply(), z = v.lit("7"), fresh = v.b->apply();

  auto app = v.k->apply(x, y, z);
  EXPECT_EQ(app->withChildren({x, y, z}), app);
  auto changedApp = app->withChildren({x, fresh, z}).dynamicCast<FunctionApp>();
  ASSERT_TRUE(changedApp);
  EXPECT_NE(changedApp, app);
  EXPECT_EQ(changedApp->function, v.k);
  EXPECT_EQ(changedApp->args, (Expression::Children{x, fresh, z}));

  auto let = v.let({"x", "y"}, {x, y}, z).dynamicCast<LetBinder>();
  EXPECT_EQ(let->withChildren({x, y, z}), let);
  for (std::size_t changed = 0; changed < 3; ++changed) {
    Expression::Children children{x, y, z};
    children[changed] = fresh;
    auto rebuilt = let->withChildren(children).dynamicCast<LetBinder>();
    ASSERT_TRUE(rebuilt) << changed;
    EXPECT_NE(rebuilt, let);
    EXPECT_EQ(rebuilt->bound, (Expression::Children{children[0], children[1]}));
    EXPECT_EQ(rebuilt->body, children[2]);
    EXPECT_EQ(rebuilt->names, let->names);
    EXPECT_EQ(rebuilt->sorts, let->sorts);
  }

  auto some = exists({"u", "w"}, {v.intSort, boolSort}, v.q->apply(x)).dynamicCast<Binder>();
  Expr newBody = v.q->apply(y);
  EXPECT_EQ(some->withChildren({some->body}), some);
  auto rebuilt = some->withChildren({newBody}).dynamicCast<QuantifiedExpression>();
  ASSERT_TRUE(rebuilt);
  EXPECT_EQ(rebuilt->quantifier, QuantifierKind::Exists);
  EXPECT_EQ(rebuilt->names, some->names);
  EXPECT_EQ(rebuilt->sorts, some->sorts);
  EXPECT_EQ(rebuilt->body, newBody);
}

// Records which operation accept called.
struct KindRecorder : ExpressionVisitor {
  std::string seen;
  void visitVariable(const CountingPtr<Variable> &) override { seen += "V"; }
  void visitLiteral(const CountingPtr<Literal> &) override { seen += "L"; }
  void visitFunctionApp(const CountingPtr<FunctionApp> &) override { seen += "F"; }
  void visitLetBinder(const CountingPtr<LetBinder> &) override { seen += "B"; }
  void visitQuantifiedExpression(const CountingPtr<QuantifiedExpression> &) override {
    seen += "Q";
  }
};

TEST(Expression, AcceptDispatchesByKind) {
  Vocabulary v;
  KindRecorder recorder;
  const Expr nodes[] = {v.var(0), v.lit("1"), v.a->apply(), v.let({"x"}, {v.lit("1")}, v.var(0)),
                        v.all({"x"}, v.q->apply(v.var(0)))};
  for (const Expr &node : nodes)
    node->accept(recorder);
  EXPECT_EQ(recorder.seen, "VLFBQ");
}

TEST(Expression, SortsOf) {
  Vocabulary v;
  auto sorts = sortsOf({v.var(0), v.q->apply(v.lit("1")), v.all({"x"}, v.q->apply(v.var(0)))});
  EXPECT_EQ(sorts, (std::vector<CountingPtr<Sort>>{v.intSort, boolSort, boolSort}));
  EXPECT_TRUE(sortsOf({}).empty());
}

TEST(Expression, FunctionConstruction) {
  Vocabulary v;
  std::vector<CountingPtr<Sort>> sorts{v.intSort, boolSort};
  CountingPtr<MonoFunction> fromRange =
      new MonoFunction(IndexedIdentifier("r", {"2"}), sorts.begin(), sorts.end(), v.intSort);
  EXPECT_EQ(fromRange->argSorts, sorts);
  EXPECT_EQ(fromRange->name.toString(), "(ind r 2)");
  EXPECT_TRUE(v.a->argSorts.empty());
  EXPECT_EQ(v.a->resultSort, v.intSort);
}

TEST(Expression, IndicesCountInnermostLastFirst) {
  // (forall (x) (forall (y) (p x y))): x is 1, y is 0 under both.
  Vocabulary v;
  auto formula = v.all({"x"}, v.all({"y"}, v.p->apply(v.var(1), v.var(0))));
  EXPECT_EQ(show(formula), "(forall (x) (forall (y) (p #1 #0)))");
}

// Freeing a long chain goes through the release work list, not recursion.
TEST(Expression, FreeingADeepChainDoesNotRecurse) {
  Vocabulary v;
  Expr chain = v.lit("0");
  for (int i = 0; i < 1000000; ++i)
    chain = i % 3 == 0   ? v.g->apply(chain)
            : i % 3 == 1 ? v.let({"x"}, {chain}, v.var(0))
                         : v.all({"x"}, v.q->apply(chain));
  chain = nullptr;
  SUCCEED();
}

} // namespace

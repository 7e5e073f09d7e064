#include "unit/absyn/ExpressionFixtures.h"

#include "absyn/BorrowedChildren.h"

#include <gtest/gtest.h>

namespace {

using namespace Fixtures;

// The traversals read children and sorts through the borrowed accessors;
// they must agree with the virtual ones for every kind of node.
TEST(BorrowedChildren, AgreeWithTheVirtualAccessors) {
  Vocabulary v;
  Expr x = v.var(0), c = v.a->apply(), n = v.lit("3");
  const Expr nodes[] = {x,
                        n,
                        c,
                        v.k->apply(x, c, n),
                        v.p->apply(x, c),
                        v.let({"y", "z"}, {c, n}, v.f->apply(v.var(1), v.var(0))),
                        v.let({"y"}, {c}, v.q->apply(v.var(0))),
                        v.all({"y"}, v.q->apply(v.var(0)))};
  for (const Expr &node : nodes) {
    ASSERT_EQ(childCount(*node), node->numChildren());
    for (unsigned i = 0; i < node->numChildren(); ++i)
      EXPECT_EQ(borrowedChild(*node, i), node->child(i).get()) << "child " << i;
    EXPECT_EQ(borrowedSort(*node), node->getSort().get());
  }
}

} // namespace

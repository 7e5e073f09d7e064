#include "visitors/BoundScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Scope = Visitors::BoundScope<std::string>;

// The names in scope by index, the innermost first.
std::vector<std::string> byIndex(const Scope &scope) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < scope.depth(); ++i)
    names.push_back(scope[i]);
  return names;
}

// The events of printing, under a binder of x,
//   (let ((f (exists (y c) ... (let ((h ...)) h) ...)) (g ...)) body)
// in the traversal's order: the bindings, with binders of their own, see
// only x; the body sees x, f and g.
TEST(BoundScope, LetVariablesEnterWhenItsBodyStarts) {
  Scope scope;
  scope.enter("x");
  const std::vector<std::string> letNames = {"f", "g"};
  scope.holdLet(2, [&](std::size_t i) { return letNames[i]; });
  // The first binding, at depth 1: a quantifier enters above x.
  EXPECT_EQ(scope.sync(1), 0u);
  scope.enter("y");
  scope.enter("c");
  EXPECT_EQ(byIndex(scope), (std::vector<std::string>{"c", "y", "x"}));
  // A let inside the quantifier's body, whose own body starts at depth 4.
  scope.holdLet(1, [](std::size_t) { return std::string("h"); });
  EXPECT_EQ(scope.sync(3), 0u);
  EXPECT_EQ(scope.sync(4), 1u);
  EXPECT_EQ(byIndex(scope), (std::vector<std::string>{"h", "c", "y", "x"}));
  scope.leave(1);
  scope.leave(2);
  // The second binding, then the body's first node and its children.
  EXPECT_EQ(scope.sync(1), 0u);
  EXPECT_EQ(scope.sync(3), 2u);
  EXPECT_EQ(scope.sync(3), 0u);
  EXPECT_EQ(byIndex(scope), (std::vector<std::string>{"g", "f", "x"}));
  EXPECT_EQ(scope.inScope(), (std::vector<std::string>{"x", "f", "g"}));
  scope.leave(2);
  EXPECT_EQ(byIndex(scope), (std::vector<std::string>{"x"}));
}

// A let whose body starts with another let: the outer one's variables
// enter first, the inner one's at its own body.
TEST(BoundScope, LetOfLets) {
  Scope scope;
  scope.holdLet(1, [](std::size_t) { return std::string("a"); });
  EXPECT_EQ(scope.sync(0), 0u); // a's binding
  EXPECT_EQ(scope.sync(1), 1u); // the inner let, the body of a's let
  scope.holdLet(1, [](std::size_t) { return std::string("b"); });
  EXPECT_EQ(scope.sync(1), 0u); // b's binding sees a
  EXPECT_EQ(byIndex(scope), (std::vector<std::string>{"a"}));
  EXPECT_EQ(scope.sync(2), 1u);
  EXPECT_EQ(byIndex(scope), (std::vector<std::string>{"b", "a"}));
  // A let of no variables holds nothing that a later body could take.
  scope.holdLet(0, [](std::size_t) { return std::string("never"); });
  EXPECT_EQ(scope.sync(2), 0u);
  scope.leave(2);
  EXPECT_EQ(scope.depth(), 0u);
}

} // namespace

#include "model/Value.h"
#include "model/Model.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Models::Value;

Value i(std::int64_t n) {
  return Value::integer(n);
}
Value e(std::int64_t n, const char *sort = "Elem") {
  return Value::element(sort, n);
}

TEST(Value, SetsAreSortedWithoutRepeats) {
  Value s = Value::set({i(3), i(1), i(3), i(2), i(1)});
  EXPECT_EQ(s.toString(), "{1, 2, 3}");
  EXPECT_EQ(s, Value::set({i(1), i(2), i(3)}));
  EXPECT_TRUE(s.contains(i(2)));
  EXPECT_FALSE(s.contains(i(4)));
  // Sets of sets are canonical at every level.
  EXPECT_EQ(Value::set({Value::set({i(2), i(1)}), Value::set({})}),
            Value::set({Value::set({}), Value::set({i(1), i(2), i(1)})}));
}

TEST(Value, MapsKeepKeysInOrderAndTheLaterValueOfAKey) {
  Value m = Value::map({{e(2), i(5)}, {e(0), i(7)}, {e(2), i(6)}});
  EXPECT_EQ(m.toString(), "{Elem#0 -> 7, Elem#2 -> 6}");
  ASSERT_NE(m.lookup(e(2)), nullptr);
  EXPECT_EQ(*m.lookup(e(2)), i(6));
  EXPECT_EQ(m.lookup(e(1)), nullptr);
  EXPECT_EQ(m, Value::map({{e(0), i(7)}, {e(2), i(6)}}));
  EXPECT_NE(m, Value::map({{e(0), i(7)}, {e(2), i(5)}}));
}

// Each row lists values in strictly increasing order; every pair of rows
// and columns is checked for antisymmetry and transitivity.
TEST(Value, CanonicalOrderIsTotal) {
  std::vector<Value> ordered = {
      Value::boolean(false),
      Value::boolean(true),
      i(-3),
      i(0),
      i(4),
      e(0, "A"),
      e(0, "B"), // same index, other sort: distinct
      e(1, "A"),
      Value::set({}),
      Value::set({i(1)}),
      Value::set({i(1), i(2)}),
      Value::set({i(2)}),
      Value::list({}),
      Value::list({i(1)}),
      Value::list({i(1), i(1)}),
      Value::list({i(1), Value::integer(2)}),
      Value::list({i(2)}),
      Value::map({}),
      Value::map({{i(1), i(1)}}),
      Value::map({{i(1), i(2)}}),
      Value::map({{i(2), i(0)}}),
      Value::tuple({i(1), Value::boolean(false)}),
      Value::tuple({i(1), Value::boolean(true)}),
  };
  for (std::size_t a = 0; a < ordered.size(); ++a)
    for (std::size_t b = 0; b < ordered.size(); ++b) {
      int expected = a < b ? -1 : a > b ? 1 : 0;
      EXPECT_EQ(ordered[a].compare(ordered[b]), expected)
          << ordered[a].toString() << " vs " << ordered[b].toString();
    }
}

TEST(Value, ElementsOfDifferentSortsDiffer) {
  EXPECT_NE(e(0, "A"), e(0, "B"));
  EXPECT_EQ(Value::set({e(0, "A"), e(0, "B")}).size(), 2u);
}

// Nesting far deeper than the call stack would allow a recursive compare,
// print or release.
TEST(Value, DeeplyNestedValuesCostNoCallStack) {
  auto nest = [](int depth) {
    Value v = i(0);
    for (int k = 0; k < depth; ++k)
      v = Value::list({v});
    return v;
  };
  Value a = nest(200000);
  Value b = nest(200000);
  EXPECT_EQ(a, b);
  EXPECT_LT(nest(199999), a);
  EXPECT_EQ(a.toString().size(), 2u * 200000 + 1);
}

TEST(Model, TablesFallBackToTheirDefault) {
  Models::Model model;
  model.functions["f"].entries[{i(1)}] = i(10);
  EXPECT_EQ(*model.call("f", {i(1)}), i(10));
  EXPECT_EQ(model.call("f", {i(2)}), nullptr);
  model.functions["f"].fallback = i(0);
  EXPECT_EQ(*model.call("f", {i(2)}), i(0));
  EXPECT_EQ(model.call("g", {i(1)}), nullptr);
  model.nthOutside["(List Int)"].fallback = i(9);
  EXPECT_EQ(*model.nth("(List Int)", Value::list({}), i(0)), i(9));
  EXPECT_EQ(model.nth("(List Bool)", Value::list({}), i(0)), nullptr);
  EXPECT_FALSE(model.universe("Elem"));
  model.universes["Elem"] = 2;
  EXPECT_EQ(*model.universe("Elem"), 2);
}

} // namespace

#include "absyn/IndexedIdentifier.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using SMTLibAbsyn::IndexedIdentifier;

TEST(IndexedIdentifier, TextForm) {
  struct Case {
    IndexedIdentifier id;
    const char *text;
  };
  const Case cases[] = {
      {IndexedIdentifier("f"), "f"},
      {IndexedIdentifier("f", {"3"}), "(ind f 3)"},
      {IndexedIdentifier("f", {"7", "0"}), "(ind f 7 0)"},
      {IndexedIdentifier(), ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.id.toString(), c.text);
}

TEST(IndexedIdentifier, OrdersByNameThenIndices) {
  const IndexedIdentifier ordered[] = {
      IndexedIdentifier("a", {"9"}),  IndexedIdentifier("b"),
      IndexedIdentifier("b", {"1"}),  IndexedIdentifier("b", {"1", "0"}),
      IndexedIdentifier("b", {"10"}), IndexedIdentifier("b", {"2"}),
  };
  for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
    EXPECT_TRUE(ordered[i] < ordered[i + 1]) << i;
    EXPECT_FALSE(ordered[i + 1] < ordered[i]) << i;
  }
  EXPECT_FALSE(IndexedIdentifier("b", {"1"}) < IndexedIdentifier("b", {"1"}));
  EXPECT_EQ(IndexedIdentifier("b", {"1"}), IndexedIdentifier("b", {"1"}));

  std::map<IndexedIdentifier, int> keyed;
  keyed[IndexedIdentifier("f", {"1"})] = 1;
  keyed[IndexedIdentifier("f")] = 2;
  EXPECT_EQ(keyed.size(), 2u);
  EXPECT_EQ(keyed.begin()->second, 2);
}

} // namespace

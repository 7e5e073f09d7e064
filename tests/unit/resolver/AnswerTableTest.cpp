#include "resolver/AnswerTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Resolver::AnswerTable;
using Resolver::IdentityKey;

// Keys made of the addresses of one array's elements, with the all-null
// key among them: the table must grow past its first size without losing
// or mixing up any answer, and an unknown key must find nothing.
TEST(AnswerTable, EveryKeyKeepsItsAnswerWhileTheTableGrows) {
  std::vector<int> objects(300);
  auto keyOf = [&](std::size_t i) {
    IdentityKey<3> key{};
    if (i > 0) {
      key[0] = &objects[i % objects.size()];
      key[1] = &objects[(i / 7) % objects.size()];
    }
    return key;
  };
  AnswerTable<3, std::size_t> table;
  EXPECT_EQ(table.find(keyOf(0)), nullptr);
  const std::size_t keys = 1000;
  std::vector<const std::size_t *> kept;
  for (std::size_t i = 0; i < keys; ++i) {
    ASSERT_EQ(table.find(keyOf(i)), nullptr) << i;
    kept.push_back(table.insert(keyOf(i), i));
  }
  for (std::size_t i = 0; i < keys; ++i) {
    const std::size_t *answer = table.find(keyOf(i));
    ASSERT_EQ(answer, kept[i]) << i;
    EXPECT_EQ(*answer, i);
  }
  IdentityKey<3> unknown{&objects[0], &objects[0], &objects[1]};
  EXPECT_EQ(table.find(unknown), nullptr);
}

} // namespace

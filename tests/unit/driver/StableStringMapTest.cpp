#include "driver/StableStringMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Map = StableStringMap<int>;

// Enough keys to grow the slot array many times: every key is still found,
// at the entry first made for it, with its value; absent keys are not.
TEST(StableStringMap, EntriesStayPutAndFoundWhileTheMapGrows) {
  Map map;
  std::vector<Map::Entry *> made;
  const int count = 20000;
  for (int i = 0; i < count; ++i) {
    auto [entry, isNew] = map.tryEmplace(i == 0 ? std::string() : "name" + std::to_string(i));
    ASSERT_TRUE(isNew);
    EXPECT_EQ(entry->value, 0) << "a new entry has a default value";
    entry->value = i;
    made.push_back(entry);
  }
  EXPECT_EQ(map.size(), std::size_t(count));
  for (int i = 0; i < count; ++i) {
    const std::string key = i == 0 ? std::string() : "name" + std::to_string(i);
    auto [entry, isNew] = map.tryEmplace(key);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(entry, made[i]);
    EXPECT_EQ(map.find(key), made[i]);
    EXPECT_EQ(entry->key, key);
    EXPECT_EQ(entry->value, i);
  }
  EXPECT_FALSE(map.contains("name" + std::to_string(count)));
  EXPECT_FALSE(map.contains("nam"));
  EXPECT_EQ(map.size(), std::size_t(count));
}

TEST(StableStringMap, ReserveKeepsEntries) {
  Map map;
  EXPECT_FALSE(map.contains("a"));
  map.tryEmplace("a").first->value = 1;
  Map::Entry *a = map.find("a");
  map.reserve(100000);
  EXPECT_EQ(map.find("a"), a);
  EXPECT_EQ(a->value, 1);
  EXPECT_TRUE(map.tryEmplace("b").second);
}

} // namespace

#include "resolver/FunctionTable.h"

#include "TranslatorVocabulary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Resolver::FamilyList;
using Resolver::FunctionTable;

// Enough names to grow the slot array several times and to fill more than
// one chunk of entries; every name must keep its own families throughout.
TEST(FunctionTable, EveryNameKeepsItsFamiliesWhileTheTableGrows) {
  TranslatorVocabulary::Vocabulary vocabulary;
  CountingPtr<Resolver::FunctionFamily> first = new Resolver::MonoFunctionFamily(vocabulary.c);
  CountingPtr<Resolver::FunctionFamily> second = new Resolver::MonoFunctionFamily(vocabulary.g);
  FunctionTable table;
  const std::size_t names = 20000;
  for (std::size_t i = 0; i < names; ++i) {
    auto [families, fresh] = table.tryEmplace("f" + std::to_string(i));
    ASSERT_TRUE(fresh) << i;
    families->append(i % 3 == 0 ? first : second);
  }
  // A second declaration under a name extends its list instead.
  for (std::size_t i = 0; i < names; i += 7) {
    auto [families, fresh] = table.tryEmplace("f" + std::to_string(i));
    EXPECT_FALSE(fresh) << i;
    families->append(first);
  }
  ASSERT_EQ(table.size(), names);
  for (std::size_t i = 0; i < names; ++i) {
    std::string name = "f" + std::to_string(i);
    EXPECT_EQ(table.entry(i).name, name);
    const FamilyList *families = table.find(name);
    ASSERT_NE(families, nullptr) << name;
    ASSERT_EQ(families->size(), i % 7 == 0 ? 2u : 1u) << name;
    EXPECT_EQ((*families)[0], i % 3 == 0 ? first : second) << name;
    if (i % 7 == 0) {
      EXPECT_EQ((*families)[1], first) << name;
    }
  }
  for (const char *undeclared : {"", "f", "f20000", "f1 ", "g1"})
    EXPECT_EQ(table.find(undeclared), nullptr) << undeclared;
  EXPECT_THROW(table.at("f-1"), std::out_of_range);
}

} // namespace

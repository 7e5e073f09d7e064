#include "backend/IOException.h"
#include "backend/OutputBuffer.h"
#include "backend/OutputIdentifiers.h"
#include "backend/SortSet.h"
#include "backend/SortsInOrder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>
#include <unistd.h>

using SMTBackend::OutputBuffer;
using SMTLibAbsyn::Sort;
using SMTLibAbsyn::SortCtor;

namespace {

TEST(OutputBuffer, FormatsTextAndNumbers) {
  OutputBuffer out;
  out << "x" << std::string("y") << ' ' << 42 << ' ' << std::size_t(7) << ' ' << -3;
  EXPECT_EQ(out.str(), "xy 42 7 -3");
}

TEST(OutputBuffer, WritesEverythingToAFile) {
  std::FILE *file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  OutputBuffer out;
  const std::string big(1 << 20, 'a');
  out << big << "end";
  out.writeTo(file);
  EXPECT_EQ(std::ftell(file), static_cast<long>(big.size() + 3));
  std::fclose(file);
}

TEST(OutputBuffer, FullDiskIsAnError) {
  std::FILE *full = std::fopen("/dev/full", "w");
  if (!full)
    GTEST_SKIP() << "no /dev/full";
  OutputBuffer out;
  out << "text\n";
  EXPECT_THROW(out.writeTo(full), IOException);
  std::fclose(full);
}

TEST(OutputBuffer, ClosedPipeIsAnErrorNotASignal) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  std::FILE *writeEnd = fdopen(ends[1], "w");
  ASSERT_NE(writeEnd, nullptr);
  OutputBuffer out;
  out << std::string(1 << 16, 'x');
  try {
    out.writeTo(writeEnd);
    FAIL() << "no exception";
  } catch (const IOException &error) {
    EXPECT_NE(std::string(error.what()).find("Could not write the output benchmark"),
              std::string::npos);
  }
  std::fclose(writeEnd);
}

TEST(SortSet, StructuralMembershipInOrder) {
  CountingPtr<SortCtor> setCtor = new SortCtor("Set", 1);
  CountingPtr<SortCtor> intCtor = new SortCtor("Int", 0);
  CountingPtr<SortCtor> otherInt = new SortCtor("Int", 0);
  SMTBackend::SortSet sorts;
  auto setOfInt = Sort::make(setCtor, Sort::make(intCtor));
  sorts.add(setOfInt);
  sorts.add(Sort::make(intCtor));
  EXPECT_TRUE(sorts.contains(Sort::make(setCtor, Sort::make(intCtor))));
  EXPECT_TRUE(sorts.contains(Sort::make(intCtor)));
  // Constructors compare by identity, whatever their names.
  EXPECT_FALSE(sorts.contains(Sort::make(otherInt)));
  EXPECT_FALSE(sorts.contains(Sort::make(setCtor, Sort::make(otherInt))));
  ASSERT_EQ(sorts.size(), 2u);
  EXPECT_EQ(sorts.inOrder()[0], setOfInt);
}

TEST(SortsInOrder, ArgumentsFirstEachObjectOnce) {
  CountingPtr<SortCtor> setCtor = new SortCtor("Set", 1);
  CountingPtr<SortCtor> pairCtor = new SortCtor("Pair", 2);
  CountingPtr<SortCtor> aCtor = new SortCtor("A", 0);
  auto a = Sort::make(aCtor);
  auto pair = Sort::make(pairCtor, a, Sort::make(setCtor, a));
  SMTBackend::SortsInOrder sorts;
  sorts.add(Sort::make(setCtor, pair));
  sorts.add(pair);
  sorts.add(a);
  // An equal sort of its own is a sort object not met before.
  sorts.add(Sort::make(aCtor));
  std::vector<std::string> met;
  for (const auto &sort : sorts.inOrder())
    met.push_back(sort->toString());
  EXPECT_EQ(met, (std::vector<std::string>{"A", "(Set A)", "(Pair A (Set A))",
                                            "(Set (Pair A (Set A)))", "A"}));
}

TEST(OutputIdentifiers, SameMeaningAgainIsFine) {
  using SMTBackend::OutputIdentifiers;
  using SMTBackend::OutputMeaning;
  CountingPtr<SortCtor> setCtor = new SortCtor("Set", 1);
  CountingPtr<SortCtor> intCtor = new SortCtor("Int", 0);
  OutputIdentifiers identifiers;
  identifiers.declare(OutputIdentifiers::Space::Sorts, "Set_Int",
                      OutputMeaning::ofSort(Sort::make(setCtor, Sort::make(intCtor))));
  EXPECT_NO_THROW(
      identifiers.declare(OutputIdentifiers::Space::Sorts, "Set_Int",
                          OutputMeaning::ofSort(Sort::make(setCtor, Sort::make(intCtor)))));
  // Sorts and functions are separate name spaces.
  int function = 0;
  EXPECT_NO_THROW(identifiers.declare(OutputIdentifiers::Space::Functions, "Set_Int",
                                      OutputMeaning::ofFunction(&function, "Set_Int")));
  try {
    identifiers.declare(
        OutputIdentifiers::Space::Functions, "Set_Int",
        OutputMeaning::ofOperation("card", Sort::make(setCtor, Sort::make(intCtor))));
    FAIL() << "no clash";
  } catch (const SMTBackend::NameClashException &error) {
    EXPECT_STREQ(error.what(), "The output identifier Set_Int would stand for both the function "
                               "Set_Int and the operation card of (Set Int); please rename the "
                               "input symbol");
  }
}

} // namespace

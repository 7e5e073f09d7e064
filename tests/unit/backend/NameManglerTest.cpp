#include "backend/NameMangler.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using SMTBackend::NameMangler;
using SMTLibAbsyn::IndexedIdentifier;
using SMTLibAbsyn::Sort;
using SMTLibAbsyn::SortCtor;

namespace {

// Each name is mangled in order by one table; later names see the
// identifiers handed out to earlier ones.
TEST(NameMangler, MangleSequence) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"x1", "x1"},
      {"card'", "card'"},
      {"a-b", "preproc_a_b"},
      {"a+b", "preproc_a_b_0"},
      {"_x", "preproc__x"},
      {"+", "preproc__"},
      {"preprocessed", "preprocessed"},
      // A valid name another name's identifier already took is numbered.
      {"preproc_a_b", "preproc_a_b_1"},
      {"preproc_a_b_0", "preproc_a_b_0_0"},
      // Words with a fixed meaning in the output are renamed like invalid ones.
      {"IsInt", "preproc_IsInt"},
      {"Real", "preproc_Real"},
      {"iff", "preproc_iff"},
      {"Array", "preproc_Array"},
      {"notes", "preproc_notes"},
      {"\xc3\xa9t\xc3\xa9", "preproc___t__"},
      {"", "preproc_"},
      // Met again: the same identifier, whoever asks.
      {"a-b", "preproc_a_b"},
      {"a+b", "preproc_a_b_0"},
  };
  NameMangler mangler;
  for (const auto &[name, expected] : cases)
    EXPECT_EQ(mangler.mangle(name), expected) << "input " << name;
}

TEST(NameMangler, ReservedCheckIsExact) {
  EXPECT_TRUE(SMTBackend::isReservedIdentifier("select"));
  EXPECT_FALSE(SMTBackend::isReservedIdentifier("Select"));
  EXPECT_FALSE(SMTBackend::isReservedIdentifier("selects"));
}

TEST(NameMangler, NamesAndSorts) {
  NameMangler mangler;
  CountingPtr<SortCtor> intCtor = new SortCtor("Int", 0);
  CountingPtr<SortCtor> setCtor = new SortCtor("Set", 1);
  CountingPtr<SortCtor> mapCtor = new SortCtor("Map", 2);
  CountingPtr<SortCtor> elemCtor = new SortCtor("El-em", 0);
  CountingPtr<SortCtor> tupleCtor = new SortCtor(IndexedIdentifier("Tuple", {"2"}), 2);
  auto intSort = Sort::make(intCtor);
  auto elem = Sort::make(elemCtor);

  EXPECT_EQ(mangler.sortName(intSort), "Int");
  EXPECT_EQ(mangler.sortName(Sort::make(setCtor, Sort::make(setCtor, intSort))), "Set_Set_Int");
  EXPECT_EQ(mangler.sortName(Sort::make(mapCtor, intSort, Sort::make(setCtor, elem))),
            "Map_Int_Set_preproc_El_em");
  EXPECT_EQ(mangler.sortName(Sort::make(tupleCtor, intSort, elem)), "Tuple_2_Int_preproc_El_em");

  SMTBackend::OutputBuffer out;
  mangler.writeName(out, IndexedIdentifier("f-g", {"7", "0"}));
  out << ' ';
  mangler.writeSort(out, Sort::make(setCtor, elem));
  EXPECT_EQ(out.str(), "preproc_f_g_7_0 Set_preproc_El_em");
}

// A sort named as a formula word is renamed, while the word itself, as a core operation's
// name, stays; a user name already holding the new identifier keeps it.
TEST(NameMangler, SortNamedAsFormulaWord) {
  NameMangler mangler;
  EXPECT_EQ(mangler.mangle("preproc_ite"), "preproc_ite");
  const std::vector<std::pair<std::string, std::string>> cases = {{"and", "preproc_and"},
                                                                  {"true", "preproc_true"},
                                                                  {"ite", "preproc_ite_0"},
                                                                  {"distinct", "preproc_distinct"},
                                                                  {"And", "And"}};
  for (const auto &[name, expected] : cases)
    EXPECT_EQ(mangler.sortName(Sort::make(new SortCtor(name, 0))), expected) << "sort " << name;
  EXPECT_EQ(mangler.mangle("and"), "and");
  EXPECT_EQ(
      mangler.sortName(Sort::make(new SortCtor("Set", 1), Sort::make(new SortCtor("and", 0)))),
      "Set_and");
}

// A function symbol remembers its identifier per table: another table
// that gave the name a different identifier answers with its own.
TEST(NameMangler, FunctionNameIsRememberedPerTable) {
  CountingPtr<SMTLibAbsyn::MonoFunction> function = new SMTLibAbsyn::MonoFunction(
      IndexedIdentifier("preproc_iff", {"2"}), {}, Sort::make(new SortCtor("Int", 0)));
  auto written = [&](NameMangler &mangler) {
    SMTBackend::OutputBuffer out;
    mangler.writeFunctionName(out, *function);
    return out.str();
  };
  NameMangler first;
  NameMangler second;
  second.mangle("iff");
  EXPECT_EQ(written(first), "preproc_iff_2");
  EXPECT_EQ(written(second), "preproc_iff_0_2");
  EXPECT_EQ(written(first), "preproc_iff_2");
  EXPECT_EQ(written(second), "preproc_iff_0_2");
}

TEST(NameMangler, DeepSortNeedsNoCallStack) {
  NameMangler mangler;
  CountingPtr<SortCtor> setCtor = new SortCtor("Set", 1);
  CountingPtr<Sort> sort = Sort::make(new SortCtor("Int", 0));
  const int depth = 100000;
  for (int i = 0; i < depth; ++i)
    sort = Sort::make(setCtor, sort);
  const std::string &name = mangler.sortName(sort);
  EXPECT_EQ(name.size(), depth * 4 + 3);
  EXPECT_EQ(name.substr(0, 8), "Set_Set_");
}

TEST(NameMangler, SanitisedIdentifierLeavesTableAlone) {
  EXPECT_EQ(SMTBackend::sanitisedIdentifier("ex.1"), "ex.1");
  EXPECT_EQ(SMTBackend::sanitisedIdentifier("1-x"), "preproc_1_x");
}

} // namespace

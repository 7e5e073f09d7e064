#include "resolver/ParseTreeTranslator.h"
#include "theories/Empty.h"
#include "theories/LogicFactories.h"
#include "theories/TheorySortCtors.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Each name with the number of families declared under it.
template <class Table> std::map<std::string, int> countNames(const Table &table) {
  std::map<std::string, int> counts;
  for (const auto &entry : table)
    ++counts[entry.first];
  return counts;
}

std::map<std::string, int> countNames(const Resolver::FunctionTable &table) {
  std::map<std::string, int> counts;
  for (std::size_t position = 0; position < table.size(); ++position)
    ++counts[table.entry(position).name];
  return counts;
}

std::map<std::string, int> once(const std::vector<std::vector<std::string>> &groups) {
  std::map<std::string, int> counts;
  for (const auto &group : groups)
    for (const auto &name : group)
      counts[name] = 1;
  return counts;
}

const std::vector<std::string> coreNames = {"true",    "false", "not", "ite", "distinct",
                                            "implies", "and",   "or",  "xor", "="};
const std::vector<std::string> integerNames = {"-", "+", "*", "<=", "<", ">=", ">"};
const std::vector<std::string> setNames = {"emptySet", "in",    "card",  "insert",
                                           "subset",   "union", "inter", "setminus"};
const std::vector<std::string> listNames = {"nil", "head", "tail",  "length",
                                            "nth", "cons", "append"};
const std::vector<std::string> mapNames = {"emptyMap", "apply",    "overwrite", "domain",
                                           "range",    "restrict", "subtract"};
const std::vector<std::string> relationNames = {"tuple", "project", "product"};
const std::vector<std::string> lrmNames = {"inds", "elems"};

// declareAll declares every included theory exactly once, also where
// theories share the core and the integers.
TEST(LogicDeclarations, EveryNameOnceInEveryLogic) {
  struct Case {
    const char *logic;
    Theories::TheoryHelpers *(*factory)();
    std::vector<std::vector<std::string>> functions;
    std::vector<std::vector<std::string>> sorts;
  };
  const std::vector<Case> cases = {
      {"FiniteSetWithCard",
       Theories::makeSetsTheory,
       {coreNames, integerNames, setNames},
       {{"Bool", "Int", "Set"}}},
      {"ListWithLength",
       Theories::makeListsTheory,
       {coreNames, integerNames, listNames},
       {{"Bool", "Int", "List"}}},
      {"FiniteMap",
       Theories::makeMapsTheory,
       {coreNames, integerNames, setNames, mapNames},
       {{"Bool", "Int", "Set", "Map"}}},
      {"FiniteRelationWithCard",
       Theories::makeRelationsTheory,
       {coreNames, integerNames, setNames, relationNames},
       {{"Bool", "Int", "Set", "Tuple"}}},
      {"LRM",
       Theories::makeLrmTheory,
       {coreNames, integerNames, setNames, listNames, relationNames, mapNames, lrmNames},
       {{"Bool", "Int", "Set", "List", "Map", "Tuple"}}},
  };
  for (const Case &row : cases) {
    SCOPED_TRACE(row.logic);
    Resolver::ParseTreeTranslator translator;
    Theories::TheoryHelpers *theory = row.factory();
    theory->declareAll(translator);
    EXPECT_EQ(countNames(translator.functions()), once(row.functions));
    EXPECT_EQ(countNames(translator.sortFamilies()), once(row.sorts));
    ASSERT_EQ(translator.literalKinds().size(), 1u);
    EXPECT_EQ(translator.literalKinds().at(Resolver::LiteralKind::Numeral)->toString(), "Int");
    EXPECT_EQ(theory->coreTheory()->coreTheory(), theory->coreTheory());
  }
}

// The back end asks the logic's theory for the sort constructors it treats
// apart: exactly those the logic declares, Bool being the one Bool.
TEST(LogicDeclarations, SortCtorsForTheBackEnd) {
  struct Case {
    const char *logic;
    Theories::TheoryHelpers *(*factory)();
    std::vector<std::string> ctors; // "Tuple": the family of tuple constructors
  };
  const std::vector<Case> cases = {
      {"FiniteSetWithCard", Theories::makeSetsTheory, {"Bool", "Int", "Set"}},
      {"ListWithLength", Theories::makeListsTheory, {"Bool", "Int", "List"}},
      {"FiniteMap", Theories::makeMapsTheory, {"Bool", "Int", "Set", "Map"}},
      {"FiniteRelationWithCard", Theories::makeRelationsTheory, {"Bool", "Int", "Set", "Tuple"}},
      {"LRM", Theories::makeLrmTheory, {"Bool", "Int", "Set", "List", "Map", "Tuple"}},
  };
  for (const Case &row : cases) {
    SCOPED_TRACE(row.logic);
    const Theories::TheorySortCtors ctors = row.factory()->sortCtors();
    std::vector<std::string> names;
    for (const auto *ctor :
         {&ctors.boolCtor, &ctors.intCtor, &ctors.setCtor, &ctors.listCtor, &ctors.mapCtor}) {
      if (*ctor)
        names.push_back((*ctor)->name.toString());
    }
    if (ctors.tupleCtors)
      names.push_back("Tuple");
    EXPECT_EQ(names, row.ctors);
    EXPECT_EQ(ctors.boolCtor, SMTLibAbsyn::boolSortCtor);
  }
}

} // namespace

#include "resolver/ParseTreeTranslator.h"

#include "ExpressionText.h"
#include "ParsedInput.h"
#include "TranslatorVocabulary.h"

#include <utility>

using ExpressionText::messageOf;
using ParsedInput::parseSort;
using Resolver::AmbiguityException;
using Resolver::NoSuchSymbolException;
using Resolver::ParseTreeTranslator;
using Resolver::TranslationException;
using SMTLibAbsyn::IndexedIdentifier;
using TranslatorVocabulary::TypedSort;
using TranslatorVocabulary::Vocabulary;

namespace {

class SymbolTableTest : public ::testing::Test {
protected:
  SymbolTableTest() { vocabulary.declareInto(translator); }

  CountingPtr<TypedSort> sortOf(const std::string &text) {
    ParsedInput::ParsedSort parsed = parseSort(text);
    return translator.translateSort(parsed.sort);
  }
  std::string sortError(const std::string &text) {
    return messageOf([&] { sortOf(text); });
  }
  std::string symbolError(const IndexedIdentifier &id, const CountingPtr<TypedSort> &expected,
                          const ParseTreeTranslator::Sorts &args) {
    return messageOf([&] { translator.resolveSymbol(id, expected, args); });
  }

  Vocabulary vocabulary;
  ParseTreeTranslator translator;
};

CountingPtr<Resolver::SortCtorFamily> familyOf(const char *name, std::int32_t arity) {
  return new Resolver::SimpleSortCtorFamily(new SMTLibAbsyn::SortCtor(name, arity));
}

} // namespace

TEST_F(SymbolTableTest, OwnDeclarationsMayNotReuseADeclaredName) {
  translator.declareSortSynonym("S", vocabulary.intSort);
  EXPECT_EQ(messageOf([&] { translator.declareSortFamily("Int", familyOf("Int", 0), false); }),
            "The sort Int has already been declared");
  EXPECT_EQ(messageOf([&] { translator.declareSortSynonym("Int", vocabulary.intSort); }),
            "The sort Int has already been declared");
  EXPECT_EQ(messageOf([&] { translator.declareSortSynonym("S", vocabulary.intSort); }),
            "The identifier S has already been declared as sort synonym");
  EXPECT_EQ(messageOf([&] { translator.declareSortFamily("S", familyOf("S", 0), false); }),
            "The identifier S has already been declared as sort synonym");
  EXPECT_EQ(messageOf([&] {
              translator.declareFunctionFamily("g", new Resolver::MonoFunctionFamily(vocabulary.c),
                                               false);
            }),
            "The function g has already been declared");
  // Sorts and functions live in separate tables.
  translator.declareFunctionFamily("Int", new Resolver::MonoFunctionFamily(vocabulary.c), false);
  translator.declareSortFamily("g", familyOf("g", 0), false);
}

TEST_F(SymbolTableTest, RedeclarationKeepsEveryFamilyInDeclarationOrder) {
  CountingPtr<Resolver::FunctionFamily> first = new Resolver::MonoFunctionFamily(vocabulary.c);
  CountingPtr<Resolver::FunctionFamily> second = new Resolver::MonoFunctionFamily(vocabulary.g);
  translator.declareFunctionFamily("m", first, true);
  translator.declareFunctionFamily("m", second, true);
  const auto &families = translator.functions().at("m");
  ASSERT_EQ(families.size(), 2u);
  EXPECT_EQ(families[0], first);
  EXPECT_EQ(families[1], second);
}

TEST_F(SymbolTableTest, LiteralKindsKeepTheirFirstSortAndOthersAreUndeclared) {
  translator.declareLiteralKind(Resolver::LiteralKind::Numeral, SMTLibAbsyn::boolSort);
  EXPECT_EQ(translator.lookupLiteralSort(Resolver::LiteralKind::Numeral), vocabulary.intSort);
  using Resolver::LiteralKind;
  const std::pair<LiteralKind, const char *> undeclared[] = {
      {LiteralKind::Decimal,
       "Literals of the kind 1 are not declared\n"
       "  kind 1 is decimal literals, such as 1.5: only numerals have a sort"},
      {LiteralKind::Hexadecimal,
       "Literals of the kind 2 are not declared\n"
       "  kind 2 is hexadecimal literals, such as #hexFF: only numerals have a sort"},
      {LiteralKind::Binary,
       "Literals of the kind 3 are not declared\n"
       "  kind 3 is binary literals, such as #bin101: only numerals have a sort"},
      {LiteralKind::String,
       "Literals of the kind 4 are not declared\n"
       "  kind 4 is string literals, such as \"text\": only numerals have a sort"},
  };
  for (const auto &c : undeclared)
    EXPECT_EQ(messageOf<NoSuchSymbolException>([&] { translator.lookupLiteralSort(c.first); }),
              c.second);
}

TEST_F(SymbolTableTest, VariablesAreDeBruijnIndicesOfTheInnermostBinding) {
  CountingPtr<TypedSort> listSort = sortOf("(List Int)");
  translator.pushBinding("x", vocabulary.intSort);
  translator.pushBinding("y", vocabulary.intSort);
  translator.pushBinding("x", listSort);
  EXPECT_EQ(translator.lookupVariable("x")->index, 0);
  EXPECT_EQ(translator.lookupVariable("x")->sort, listSort);
  EXPECT_EQ(translator.lookupVariable("y")->index, 1);
  EXPECT_EQ(translator.lookupVariable("z"), nullptr);
  translator.popBinding();
  EXPECT_EQ(translator.lookupVariable("x")->index, 1);
  EXPECT_EQ(translator.lookupVariable("x")->sort, vocabulary.intSort);
  translator.popBinding();
  translator.popBinding();
  EXPECT_EQ(translator.lookupVariable("x"), nullptr);
  EXPECT_TRUE(translator.boundNames().empty());
}

// The translator remembers what a plain sort name stood for: a declaration
// made after a lookup must still be seen by the next one.
TEST_F(SymbolTableTest, DeclarationsAfterALookupAreSeen) {
  EXPECT_EQ(sortError("S"), "The sort S is not declared");
  EXPECT_EQ(sortError("T"), "The sort T is not declared");
  translator.declareSortSynonym("S", vocabulary.intSort);
  EXPECT_EQ(sortOf("S"), vocabulary.intSort);
  translator.declareSortFamily("T", familyOf("T", 0), false);
  EXPECT_EQ(sortOf("T")->ctor->name.name, "T");

  EXPECT_EQ(sortOf("Int")->ctor, vocabulary.intCtor);
  translator.declareSortFamily("Int", familyOf("Int", 0), true);
  EXPECT_EQ(sortError("Int"), "More than one declaration exists for the sort Int");
}

TEST_F(SymbolTableTest, BoundVariablesHideFunctionsAndTakeNoArguments) {
  translator.pushBinding("g", SMTLibAbsyn::boolSort);
  auto variable = dynamicCast<SMTLibAbsyn::Variable>(
      translator.resolveSymbol(IndexedIdentifier("g"), nullptr, {}));
  ASSERT_TRUE(variable);
  EXPECT_EQ(variable->index, 0);
  EXPECT_EQ(symbolError(IndexedIdentifier("g"), nullptr, {vocabulary.intSort}),
            "Variable g cannot receive arguments");
  // An indexed identifier never names a variable.
  translator.pushBinding("h", vocabulary.intSort);
  EXPECT_EQ(translator.resolveSymbol(IndexedIdentifier("h", {"2"}), nullptr, {vocabulary.intSort}),
            vocabulary.h);
}

TEST_F(SymbolTableTest, FunctionLookupMessages) {
  CountingPtr<TypedSort> intSort = vocabulary.intSort;
  CountingPtr<TypedSort> boolSort = SMTLibAbsyn::boolSort;
  CountingPtr<TypedSort> listSort = sortOf("(List Int)");
  struct Case {
    IndexedIdentifier id;
    CountingPtr<TypedSort> expected;
    ParseTreeTranslator::Sorts args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {IndexedIdentifier("q"), nullptr, {}, "The symbol q is not declared"},
      {IndexedIdentifier("f"),
       nullptr,
       {intSort, boolSort},
       "The symbol f with argument sorts (Int Bool) is not declared"},
      {IndexedIdentifier("c"), listSort, {}, "The symbol c of sort (List Int) is not declared"},
      {IndexedIdentifier("f"),
       boolSort,
       {intSort},
       "The symbol f with argument sorts (Int) and "
       "result sort Bool is not declared"},
      {IndexedIdentifier("h", {"3"}),
       nullptr,
       {intSort},
       "The symbol (ind h 3) with argument sorts (Int) is not declared"},
      {IndexedIdentifier("h"),
       nullptr,
       {intSort},
       "The symbol h with argument sorts (Int) is not declared"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(messageOf<NoSuchSymbolException>(
                  [&] { translator.resolveSymbol(c.id, c.expected, c.args); }),
              c.message);
  }
}

TEST_F(SymbolTableTest, TwoFittingDeclarationsAreAmbiguousUnlessACastChooses) {
  EXPECT_EQ(messageOf<AmbiguityException>(
                [&] { translator.resolveSymbol(IndexedIdentifier("k"), nullptr, {}); }),
            "More than one declaration exists for k");
  EXPECT_EQ(translator.resolveSymbol(IndexedIdentifier("k"), SMTLibAbsyn::boolSort, {}),
            vocabulary.boolK);
  EXPECT_EQ(translator.resolveSymbol(IndexedIdentifier("k"), vocabulary.intSort, {}),
            vocabulary.intK);
}

TEST_F(SymbolTableTest, SortLookupMessages) {
  translator.declareSortFamily("Twice", familyOf("Twice", 0), true);
  // Written once before the second declaration, which must still count.
  EXPECT_EQ(sortOf("Twice")->toString(), "Twice");
  translator.declareSortFamily("Twice", familyOf("Twice", 0), true);
  EXPECT_EQ(sortError("Twice"), "More than one declaration exists for the sort Twice");
  EXPECT_EQ(
      messageOf<AmbiguityException>([&] { translator.lookupSortCtor(IndexedIdentifier("Twice")); }),
      "More than one declaration exists for the sort Twice");
  EXPECT_EQ(messageOf<NoSuchSymbolException>(
                [&] { translator.lookupSortCtor(IndexedIdentifier("Int", {"1"})); }),
            "The sort (ind Int 1) is not declared");
  translator.declareSortSynonym("S", vocabulary.intSort);
  EXPECT_EQ(messageOf<NoSuchSymbolException>(
                [&] { translator.lookupSortSynonym(IndexedIdentifier("S", {"1"})); }),
            "The sort synonym (ind S 1) is not declared");
  EXPECT_EQ(messageOf<NoSuchSymbolException>(
                [&] { translator.lookupSortSynonym(IndexedIdentifier("T")); }),
            "The sort synonym T is not declared");

  EXPECT_EQ(sortError("V"), "The sort V is not declared");
  EXPECT_EQ(sortError("(List V)"), "The sort V is not declared");
  EXPECT_EQ(sortError("(V Int)"), "The sort V is not declared");
  EXPECT_EQ(sortError("List"), "The sort constructor List needs to receive 1 arguments");
  EXPECT_EQ(sortError("(Int Int)"), "The sort constructor Int needs to receive 0 arguments");
  EXPECT_EQ(sortError("(Pair Int)"), "The sort constructor Pair needs to receive 2 arguments");
  EXPECT_EQ(sortError("(List Int Int)"), "The sort constructor List needs to receive 1 arguments");
}

TEST_F(SymbolTableTest, SortsAreBuiltFromConstructorsAndSynonymsComeFirst) {
  CountingPtr<TypedSort> pair = sortOf("(Pair Int (List Bool))");
  EXPECT_EQ(pair->toString(), "(Pair Int (List Bool))");
  EXPECT_EQ(pair->ctor, vocabulary.pairCtor);
  EXPECT_EQ(pair->args[1]->args[0]->ctor, SMTLibAbsyn::boolSortCtor);

  // A sort written again is the same object, so identity-keyed tables see
  // it once; other arguments give another sort.
  EXPECT_EQ(sortOf("Int"), sortOf("Int"));
  EXPECT_EQ(sortOf("(List (List Int))"), sortOf("(List (List Int))"));
  EXPECT_NE(sortOf("(List Int)"), sortOf("(List Bool)"));

  CountingPtr<TypedSort> listOfInt = sortOf("(List Int)");
  translator.declareSortSynonym("L", listOfInt);
  EXPECT_EQ(sortOf("L"), listOfInt);
  // A synonym named like a constructor wins where a single identifier is
  // written, but not in constructor position.
  translator.declareSortFamily("L", familyOf("L", 1), true);
  EXPECT_EQ(sortOf("L"), listOfInt);
  EXPECT_EQ(sortOf("(L Int)")->toString(), "(L Int)");
}

TEST_F(SymbolTableTest, IdentifiersKeepTheirIndicesAsText) {
  ParsedInput::ParsedSort parsed = parseSort("(ind Tuple 12 7)");
  auto *ident = static_cast<IdentSort *>(parsed.sort)->identifier;
  IndexedIdentifier id = translator.translateIdentifier(ident);
  EXPECT_EQ(id.name, "Tuple");
  EXPECT_EQ(id.indices, (std::vector<std::string>{"12", "7"}));
}

#include "cvc5backend/SymbolTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Space = Cvc5Backend::SymbolTable::Space;

// Words that z3 or cvc5 keep come out renamed in either name space, their
// neighbours as they are.
TEST(Cvc5SymbolTable, SolversWordsAreRenamed) {
  const struct {
    const char *input;
    const char *symbol;
  } cases[] = {
      {"check-sat", "preproc_check-sat"},
      {"declare-fun", "preproc_declare-fun"},
      {"get-value", "preproc_get-value"},
      {"set-option", "preproc_set-option"},
      {"Relation", "preproc_Relation"},
      {"is", "preproc_is"},
      {"update", "preproc_update"},
      {"simplify", "preproc_simplify"},
      {"^", "preproc_^"},
      {"roundNearestTiesToAway", "preproc_roundNearestTiesToAway"},
      {"root-obj", "preproc_root-obj"},
      {"bv2nat", "preproc_bv2nat"},
      {"to_fp_unsigned", "preproc_to_fp_unsigned"},
      {"str.len", "preproc_str_len"},
      {"-1", "preproc_-1"},
      {"check-sat2", "check-sat2"},
      {"Relations", "Relations"},
      {"isx", "isx"},
      {"simplify!", "simplify!"},
      {"-x", "-x"},
      {"+1", "+1"},
      {"roundNearestTiesToAwayX", "roundNearestTiesToAwayX"},
  };
  for (Space space : {Space::Sorts, Space::Functions}) {
    Cvc5Backend::SymbolTable table;
    for (const auto &c : cases)
      EXPECT_EQ(table.symbolOf(space, c.input), c.symbol) << c.input;
  }
}

// A renamed word and an input name that is already its new symbol stay
// apart, whichever comes first.
TEST(Cvc5SymbolTable, RenamedWordsStayApart) {
  Cvc5Backend::SymbolTable table;
  EXPECT_EQ(table.symbolOf(Space::Functions, "preproc_simplify"), "preproc_simplify");
  EXPECT_EQ(table.symbolOf(Space::Functions, "simplify"), "preproc_simplify_0");
  EXPECT_EQ(table.symbolOf(Space::Functions, "is"), "preproc_is");
  EXPECT_EQ(table.symbolOf(Space::Functions, "preproc_is"), "preproc_is_0");
  EXPECT_EQ(table.symbolOf(Space::Functions, "simplify"), "preproc_simplify_0");
}

} // namespace

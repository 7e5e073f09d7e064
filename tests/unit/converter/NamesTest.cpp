#include "converter/Smt2Names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string identifier(const char *name) {
  std::string out;
  Converter::appendIdentifier(out, name);
  return out;
}

// SMT-LIB 1.2 identifiers that z3 or cvc5 keep get a '!', their neighbours
// and AUFLIA's own sort stay.
TEST(ConverterNames, SolversWordsAreRenamed) {
  const struct {
    const char *name;
    const char *written;
  } cases[] = {
      {"Relation", "Relation!"},
      {"simplify", "simplify!"},
      {"is", "is!"},
      {"update", "update!"},
      {"Set", "Set!"},
      {"Table", "Table!"},
      {"eqrange", "eqrange!"},
      {"include", "include!"},
      {"lambda", "lambda!"},
      {"RegEx", "RegEx!"},
      {"roundNearestTiesToAway", "roundNearestTiesToAway!"},
      {"bvadd", "bvadd!"},
      {"to_fp", "to_fp!"},
      {"int.pow2", "int.pow2!"},
      {"str.len", "str.len!"},
      {"set.union", "set.union!"},
      // Only the part before the first dot names the theory.
      {"real.abc.x", "real.abc.x!"},
      {"re..x", "re..x!"},
      {"x.set.y", "x.set.y"},
      {"Int", "Int"},
      {"Relations", "Relations"},
      {"isx", "isx"},
      {"Sets", "Sets"},
      {"x.y", "x.y"},
      {"strx.len", "strx.len"},
      {"roundNearestTiesToAwayX", "roundNearestTiesToAwayX"},
      {"is'", "|is'|"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(identifier(c.name), c.written) << c.name;
}

} // namespace

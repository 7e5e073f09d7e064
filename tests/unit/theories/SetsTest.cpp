#include "TheoryTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace TheoryTestSupport;

TEST(SetsTheory, ResolvesSetOperations) {
  checkResolutions(
      "FiniteSetWithCard", "",
      "(s (Set Int)) (t (Set Int)) (x Int) (bs (Set Bool)) (ss (Set (Set Int)))",
      {
          {"(as emptySet (Set Int))", "emptySet", "(Set Int)", "visitEmptySet"},
          {"(insert 1 s)", "(insert 1 s)", "(Set Int)", "visitInsert"},
          {"(insert 1 2 s)", "(insert 1 (insert 2 s))", "(Set Int)", "visitInsert"},
          {"(in x s)", "(in x s)", "Bool", "visitIn"},
          {"(in s ss)", "(in s ss)", "Bool", "visitIn"},
          {"(subset s t)", "(subset s t)", "Bool", "visitSubset"},
          {"(subset s t s)", "(and (subset s t) (subset t s))", "Bool", "visitAnd"},
          {"(union s t s)", "(union (union s t) s)", "(Set Int)", "visitUnion"},
          {"(inter s t)", "(inter s t)", "(Set Int)", "visitInter"},
          {"(setminus s t s)", "(setminus (setminus s t) s)", "(Set Int)", "visitSetminus"},
          {"(card bs)", "(card bs)", "Int", "visitCard"},
          {"(card ss)", "(card ss)", "Int", "visitCard"},
          {"(union bs)", "bs", "(Set Bool)", "visitFunction"},
          {"emptySet", "Reference to function emptySet is ambiguous.", "", ""},
          {"(as emptySet (List Int))", "The sort List is not declared", "", ""},
          {"(insert true s)",
           "The symbol insert with argument sorts (Bool (Set Int)) is not declared", "", ""},
          {"(union s bs)",
           "The symbol union with argument sorts ((Set Int) (Set Bool)) is not declared", "", ""},
          {"(card x)", "The symbol card with argument sorts (Int) is not declared", "", ""},
      });
}

} // namespace

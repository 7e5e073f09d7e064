#include "TheoryTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace TheoryTestSupport;

TEST(MapsTheory, ResolvesMapOperations) {
  checkResolutions(
      "FiniteMap", "",
      "(m (Map Int Bool)) (n (Map Int (Set Int))) (mi (Map Int Int)) (s (Set Int)) "
      "(sb (Set Bool))",
      {
          {"(as emptyMap (Map Int Bool))", "emptyMap", "(Map Int Bool)", "visitEmptyMap"},
          {"(apply (as emptyMap (Map Int Bool)) 3)", "(apply emptyMap 3)", "Bool", "visitApply"},
          {"(overwrite m 1 true)", "(overwrite m 1 true)", "(Map Int Bool)", "visitOverwrite"},
          {"(domain n)", "(domain n)", "(Set Int)", "visitDomain"},
          {"(range n)", "(range n)", "(Set (Set Int))", "visitRange"},
          {"(restrict mi s)", "(restrict mi s)", "(Map Int Int)", "visitRestrict"},
          {"(subtract mi s)", "(subtract mi s)", "(Map Int Int)", "visitSubtract"},
          // The included sets and integers are recognised by their own theory.
          {"(card (range n))", "(card (range n))", "Int", "visitCard"},
          {"(+ 1 2)", "(+ 1 2)", "Int", "visitPlus"},
          {"(= m m)", "(= m m)", "Bool", "visitEq"},
          {"emptyMap", "Reference to function emptyMap is ambiguous.", "", ""},
          {"(apply mi true)",
           "The symbol apply with argument sorts ((Map Int Int) Bool) is not declared", "", ""},
          {"(restrict mi sb)",
           "The symbol restrict with argument sorts ((Map Int Int) (Set Bool)) is not declared", "",
           ""},
          {"(overwrite m 1 2 3)",
           "The symbol overwrite with argument sorts ((Map Int Bool) Int Int Int) is not declared",
           "", ""},
          {"(overwrite m 1 2)",
           "The symbol overwrite with argument sorts ((Map Int Bool) Int Int) is not declared", "",
           ""},
      });
}

} // namespace

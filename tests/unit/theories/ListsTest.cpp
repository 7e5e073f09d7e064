#include "TheoryTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace TheoryTestSupport;

TEST(ListsTheory, ResolvesListOperations) {
  checkResolutions(
      "ListWithLength", "", "(l (List Int)) (b (List Bool)) (x Int)",
      {
          {"(as nil (List Int))", "nil", "(List Int)", "visitNil"},
          {"(cons 1 (as nil (List Int)))", "(cons 1 nil)", "(List Int)", "visitCons"},
          {"(cons 1 2 l)", "(cons 1 (cons 2 l))", "(List Int)", "visitCons"},
          {"(cons l)", "l", "(List Int)", "visitFunction"},
          {"(head l)", "(head l)", "Int", "visitHead"},
          {"(head b)", "(head b)", "Bool", "visitHead"},
          {"(tail l)", "(tail l)", "(List Int)", "visitTail"},
          {"(append l l)", "(append l l)", "(List Int)", "visitAppend"},
          {"(append l l l)", "(append (append l l) l)", "(List Int)", "visitAppend"},
          {"(length b)", "(length b)", "Int", "visitLength"},
          {"(nth 0 b)", "(nth 0 b)", "Bool", "visitNth"},
          {"(length (cons l (as nil (List (List Int)))))", "(length (cons l nil))", "Int",
           "visitLength"},
          {"nil", "Reference to function nil is ambiguous.", "", ""},
          {"(as nil Int)", "The symbol nil of sort Int is not declared", "", ""},
          {"(cons true l)", "The symbol cons with argument sorts (Bool (List Int)) is not declared",
           "", ""},
          {"(nth b 0)", "The symbol nth with argument sorts ((List Bool) Int) is not declared", "",
           ""},
          {"(append l b)",
           "The symbol append with argument sorts ((List Int) (List Bool)) is not declared", "",
           ""},
          {"(head x)", "The symbol head with argument sorts (Int) is not declared", "", ""},
          {"(head l l)",
           "The symbol head with argument sorts ((List Int) (List Int)) is not declared", "", ""},
      });
}

} // namespace

#include "TheoryTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace TheoryTestSupport;

// Every included theory's operation is available and recognised by its own
// theory through the combined one.
TEST(LrmTheory, ResolvesAndRecognisesEveryIncludedTheory) {
  checkResolutions(
      "LRM", "(Elem 0)",
      "(l (List Elem)) (s (Set Int)) (m (Map Int Elem)) (x Int) (e Elem) (p Bool) "
      "(pr ((ind Tuple 2) Int Elem))",
      {
          {"(inds l)", "(inds l)", "(Set Int)", "visitInds"},
          {"(elems l)", "(elems l)", "(Set Elem)", "visitElems"},
          {"(elems (as nil (List Int)))", "(elems nil)", "(Set Int)", "visitElems"},
          {"(union s (inds l))", "(union s (inds l))", "(Set Int)", "visitUnion"},
          {"(head l)", "(head l)", "Elem", "visitHead"},
          {"(apply m x)", "(apply m x)", "Elem", "visitApply"},
          {"((ind tuple 2) x e)", "((ind tuple 2) x e)", "((ind Tuple 2) Int Elem)", "visitTuple"},
          {"((ind project 2 2) pr)", "((ind project 2 2) pr)", "Elem", "visitProject"},
          {"(+ x 1)", "(+ x 1)", "Int", "visitPlus"},
          {"(- x)", "(- x)", "Int", "visitNeg"},
          {"(not p)", "(not p)", "Bool", "visitNot"},
          {"(= x x)", "(= x x)", "Bool", "visitEq"},
          {"(card s)", "(card s)", "Int", "visitCard"},
          {"(in x (domain m))", "(in x (domain m))", "Bool", "visitIn"},
          {"e", "e", "Elem", "visitFunction"},
          {"(elems x)", "The symbol elems with argument sorts (Int) is not declared", "", ""},
          {"(inds s)", "The symbol inds with argument sorts ((Set Int)) is not declared", "", ""},
      });
}

} // namespace

#include "TheoryTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace TheoryTestSupport;

TEST(IntegersTheory, ResolvesArithmeticAndComparisons) {
  checkResolutions(
      "ListWithLength", "(U 0)", "(x Int) (y Int) (z Int) (p Bool) (u U)",
      {
          {"42", "42", "Int", ""},
          {"(+ 1 2 3)", "(+ (+ 1 2) 3)", "Int", "visitPlus"},
          {"(* x y z)", "(* (* x y) z)", "Int", "visitTimes"},
          {"(- x y)", "(- x y)", "Int", "visitMinus"},
          {"(- x y z)", "(- (- x y) z)", "Int", "visitMinus"},
          {"(<= x y)", "(<= x y)", "Bool", "visitLeq"},
          {"(< x y)", "(< x y)", "Bool", "visitLt"},
          {"(>= x y)", "(>= x y)", "Bool", "visitGeq"},
          {"(> x y)", "(> x y)", "Bool", "visitGt"},
          {"(<= x y z)", "(and (<= x y) (<= y z))", "Bool", "visitAnd"},
          {"(< x)", "true", "Bool", "visitTrue"},
          // One argument to an associative operator is the argument itself.
          {"(+ x)", "x", "Int", "visitFunction"},
          {"(* p)", "p", "Bool", "visitFunction"},
          {"(< 1 true)", "The symbol < with argument sorts (Int Bool) is not declared", "", ""},
          {"(+ x p)", "The symbol + with argument sorts (Int Bool) is not declared", "", ""},
          {"(< x y p)", "The symbol < with argument sorts (Int Int Bool) is not declared", "", ""},
          {"((ind + 1) x y)", "The symbol (ind + 1) with argument sorts (Int Int) is not declared",
           "", ""},
      });
}

// "-" has one declaration: one Int argument is the unary negation, any
// other use the left-associative binary minus.
TEST(IntegersTheory, OneArgumentMinusIsNegationOnlyForInt) {
  checkResolutions(
      "ListWithLength", "(U 0)", "(x Int) (y Int) (p Bool) (u U)",
      {
          {"(- x)", "(- x)", "Int", "visitNeg"},
          {"(- (- x))", "(- (- x))", "Int", "visitNeg"},
          {"(- 7)", "(- 7)", "Int", "visitNeg"},
          {"((as - Int) x)", "(- x)", "Int", "visitNeg"},
          {"((as - Int) x y)", "(- x y)", "Int", "visitMinus"},
          {"(- (- x) y)", "(- (- x) y)", "Int", "visitMinus"},
          {"(- p)", "p", "Bool", "visitFunction"},
          {"(- u)", "u", "U", "visitFunction"},
          {"((as - Bool) x)",
           "The symbol - with argument sorts (Int) and result sort Bool is not declared", "", ""},
          {"((as - Bool) p)", "p", "Bool", "visitFunction"},
          {"((ind - 1) x)", "The symbol (ind - 1) with argument sorts (Int) is not declared", "",
           ""},
          {"(- x p)", "The symbol - with argument sorts (Int Bool) is not declared", "", ""},
      });
}

} // namespace

#pragma once

#include <cstdint>
#include <string_view>

namespace Converter {

// The operators of SMT-LIB 1.2 formulas and AUFLIA terms, and how each is written in 2.6.
enum class OperatorKind : std::uint8_t {
  Plain,      // (op args...), renamed to `smt2`
  Collapsing, // as Plain, but one argument stands for itself: (and F) is F
  TrueIfOne,  // as Plain, but one argument makes it true: (distinct t) is true
  IffFold,    // left-nested binary =: (iff a b c) is (= (= a b) c)
  Product,    // as Collapsing; two arguments that are not constants make it nonlinear
  Quantifier, // (forall (?x S) ... F)
  TermLet,    // (let (?v t) F)
  FormulaLet, // (flet ($f G) F)
  Constant,   // true, false
};

struct Operator {
  std::string_view smt1;
  std::string_view smt2;
  OperatorKind kind;
  std::uint32_t minArgs;
  std::uint32_t maxArgs;
};

// The operator named so, or null for a user's function or predicate.
const Operator *findOperator(std::string_view name);

} // namespace Converter

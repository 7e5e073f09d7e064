#include "converter/Operators.h"

#include "converter/NameSet.h"

#include <array>
#include <limits>

namespace Converter {

namespace {

constexpr std::uint32_t kMany = std::numeric_limits<std::uint32_t>::max();

constexpr auto kOperators = std::to_array<Operator>({
    {"true", "true", OperatorKind::Constant, 0, 0},
    {"false", "false", OperatorKind::Constant, 0, 0},
    {"not", "not", OperatorKind::Plain, 1, 1},
    {"implies", "=>", OperatorKind::Plain, 2, 2},
    {"if_then_else", "ite", OperatorKind::Plain, 3, 3},
    {"ite", "ite", OperatorKind::Plain, 3, 3},
    {"and", "and", OperatorKind::Collapsing, 1, kMany},
    {"or", "or", OperatorKind::Collapsing, 1, kMany},
    // 2.6 xor is left-associative, hence parity like 1.2's.
    {"xor", "xor", OperatorKind::Collapsing, 1, kMany},
    {"iff", "=", OperatorKind::IffFold, 1, kMany},
    {"distinct", "distinct", OperatorKind::TrueIfOne, 1, kMany},
    {"=", "=", OperatorKind::TrueIfOne, 1, kMany},
    {"forall", "forall", OperatorKind::Quantifier, 2, kMany},
    {"exists", "exists", OperatorKind::Quantifier, 2, kMany},
    {"let", "let", OperatorKind::TermLet, 2, 2},
    {"flet", "let", OperatorKind::FormulaLet, 2, 2},
    {"~", "-", OperatorKind::Plain, 1, 1},
    {"-", "-", OperatorKind::Plain, 1, kMany},
    {"+", "+", OperatorKind::Collapsing, 1, kMany},
    {"*", "*", OperatorKind::Product, 1, kMany},
    {"<", "<", OperatorKind::Plain, 2, kMany},
    {"<=", "<=", OperatorKind::Plain, 2, kMany},
    {">", ">", OperatorKind::Plain, 2, kMany},
    {">=", ">=", OperatorKind::Plain, 2, kMany},
    {"select", "select", OperatorKind::Plain, 2, 2},
    {"store", "store", OperatorKind::Plain, 3, 3},
});

constexpr std::array<std::string_view, kOperators.size()> operatorNames() {
  std::array<std::string_view, kOperators.size()> names{};
  for (std::size_t i = 0; i < kOperators.size(); ++i)
    names[i] = kOperators[i].smt1;
  return names;
}

constexpr NameSet operatorSet(operatorNames());

} // namespace

const Operator *findOperator(std::string_view name) {
  std::size_t i = operatorSet.indexOf(name);
  return i == kOperators.size() ? nullptr : &kOperators[i];
}

} // namespace Converter

#include "converter/Operators.h"

#include "converter/NameSet.h"

#include <array>
#include <limits>

namespace Converter {

namespace {

constexpr std::uint32_t many = std::numeric_limits<std::uint32_t>::max();

constexpr std::array<Operator, 26> operators = {{
    {"true", "true", OperatorKind::Constant, 0, 0},
    {"false", "false", OperatorKind::Constant, 0, 0},
    {"not", "not", OperatorKind::Plain, 1, 1},
    {"implies", "=>", OperatorKind::Plain, 2, 2},
    {"if_then_else", "ite", OperatorKind::Plain, 3, 3},
    {"ite", "ite", OperatorKind::Plain, 3, 3},
    {"and", "and", OperatorKind::Collapsing, 1, many},
    {"or", "or", OperatorKind::Collapsing, 1, many},
    // 2.6 xor is left-associative, hence parity like 1.2's.
    {"xor", "xor", OperatorKind::Collapsing, 1, many},
    {"iff", "=", OperatorKind::IffFold, 1, many},
    {"distinct", "distinct", OperatorKind::TrueIfOne, 1, many},
    {"=", "=", OperatorKind::TrueIfOne, 1, many},
    {"forall", "forall", OperatorKind::Quantifier, 2, many},
    {"exists", "exists", OperatorKind::Quantifier, 2, many},
    {"let", "let", OperatorKind::TermLet, 2, 2},
    {"flet", "let", OperatorKind::FormulaLet, 2, 2},
    {"~", "-", OperatorKind::Plain, 1, 1},
    {"-", "-", OperatorKind::Plain, 1, many},
    {"+", "+", OperatorKind::Collapsing, 1, many},
    {"*", "*", OperatorKind::Product, 1, many},
    {"<", "<", OperatorKind::Plain, 2, many},
    {"<=", "<=", OperatorKind::Plain, 2, many},
    {">", ">", OperatorKind::Plain, 2, many},
    {">=", ">=", OperatorKind::Plain, 2, many},
    {"select", "select", OperatorKind::Plain, 2, 2},
    {"store", "store", OperatorKind::Plain, 3, 3},
}};

constexpr std::array<std::string_view, operators.size()> operatorNames() {
  std::array<std::string_view, operators.size()> names{};
  for (std::size_t i = 0; i < operators.size(); ++i)
    names[i] = operators[i].smt1;
  return names;
}

constexpr NameSet operatorSet(operatorNames());

} // namespace

const Operator *findOperator(std::string_view name) {
  std::size_t i = operatorSet.indexOf(name);
  return i == operators.size() ? nullptr : &operators[i];
}

} // namespace Converter

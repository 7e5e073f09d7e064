/*
 * Asks each expression for its sort in turn, so entry i belongs to expression i; every pointer
 * must be non-null.
 */
#include "absyn/Expression.h"

namespace SMTLibAbsyn {

std::vector<CountingPtr<Sort>> sortsOf(const std::vector<CountingPtr<Expression>> &expressions) {
  std::vector<CountingPtr<Sort>> sorts;
  sorts.reserve(expressions.size());
  for (const CountingPtr<Expression> &expression : expressions)
    sorts.push_back(expression->getSort());
  return sorts;
}

} // namespace SMTLibAbsyn

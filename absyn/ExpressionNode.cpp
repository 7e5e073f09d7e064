/*
 * Supplies the defaults of a childless node: a kind that overrides nothing has no sort, is passed
 * over by visitors and rewrites to itself.
 */
#include "absyn/ExpressionNode.h"

namespace SMTLibAbsyn {

Expression::~Expression() = default;

CountingPtr<Sort> Expression::getSort() const {
  return nullptr;
}

unsigned Expression::numChildren() const {
  return 0;
}

CountingPtr<Expression> Expression::child(unsigned) const {
  return nullptr;
}

void Expression::accept(ExpressionVisitor &) {}

CountingPtr<Expression> Expression::withChildren(const Children &) {
  return this;
}

} // namespace SMTLibAbsyn

/*
 * Routes literals to their visitor operation; rewriting uses the inherited childless defaults.
 */
#include "absyn/Literal.h"

namespace SMTLibAbsyn {

Literal::~Literal() = default;

void Literal::accept(ExpressionVisitor &visitor) {
  visitor.visitLiteral(this);
}

} // namespace SMTLibAbsyn

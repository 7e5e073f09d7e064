#include "absyn/Variable.h"

namespace SMTLibAbsyn {

Variable::~Variable() = default;

void Variable::accept(ExpressionVisitor &visitor) {
  visitor.visitVariable(this);
}

} // namespace SMTLibAbsyn

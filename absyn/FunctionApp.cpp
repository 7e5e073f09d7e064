/*
 * Dispatches applications and rebuilds one only when its argument list differs; the function is
 * kept without looking at the new arguments' sorts.
 */
#include "absyn/FunctionApp.h"

namespace SMTLibAbsyn {

FunctionApp::~FunctionApp() = default;

void FunctionApp::accept(ExpressionVisitor &visitor) {
  visitor.visitFunctionApp(this);
}

CountingPtr<Expression> FunctionApp::withChildren(const Children &children) {
  if (children == args)
    return this;
  return new FunctionApp(function, children);
}

} // namespace SMTLibAbsyn

#pragma once

#include "driver/CountingPtr.h"

namespace SMTLibAbsyn {

class Variable;
class Literal;
class FunctionApp;
class LetBinder;
class QuantifiedExpression;

// Double dispatch over the five expression kinds; Expression::accept calls
// the operation for the node's kind with a counting pointer to the node.
class ExpressionVisitor {
public:
  virtual ~ExpressionVisitor() = default;
  virtual void visitVariable(const CountingPtr<Variable> &node) = 0;
  virtual void visitLiteral(const CountingPtr<Literal> &node) = 0;
  virtual void visitFunctionApp(const CountingPtr<FunctionApp> &node) = 0;
  virtual void visitLetBinder(const CountingPtr<LetBinder> &node) = 0;
  virtual void visitQuantifiedExpression(const CountingPtr<QuantifiedExpression> &node) = 0;
};

} // namespace SMTLibAbsyn

#pragma once

#include "absyn/Expression.h"

#include <vector>

namespace Visitors {

// A visitor with the three fields through which the traversal engine talks
// to it: the engine sets arg (and, for a post-visitor, sub, the address of
// the children's results) before each visit and reads result after it.
// result is not reset between visits, so every visit must set it.
template <class A, class S, class R>
class ArgExpressionVisitor : public SMTLibAbsyn::ExpressionVisitor {
public:
  A arg{};
  S sub{};
  R result{};
};

// Routes the five kind-specific operations to visitExpression; a pass
// overrides only the kinds it treats specially.
template <class A, class S, class R>
class DefaultExpressionVisitor : public ArgExpressionVisitor<A, S, R> {
public:
  virtual void visitExpression(const CountingPtr<SMTLibAbsyn::Expression> &node) = 0;

  void visitVariable(const CountingPtr<SMTLibAbsyn::Variable> &node) override {
    visitExpression(node);
  }
  void visitLiteral(const CountingPtr<SMTLibAbsyn::Literal> &node) override {
    visitExpression(node);
  }
  void visitFunctionApp(const CountingPtr<SMTLibAbsyn::FunctionApp> &node) override {
    visitExpression(node);
  }
  void visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) override {
    visitExpression(node);
  }
  void
  visitQuantifiedExpression(const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) override {
    visitExpression(node);
  }
};

// Does nothing: the post-visitor of passes that only look.
template <class A, class S, class R>
class PassiveExpressionVisitor : public DefaultExpressionVisitor<A, S, R> {
public:
  void visitExpression(const CountingPtr<SMTLibAbsyn::Expression> &) override {}
};

} // namespace Visitors

#pragma once

#include "backend/FunctionContextComputer.h"
#include "backend/ReflectionVisitorArgument.h"
#include "visitors/BoundScope.h"
#include "visitors/Traverse.h"

#include <vector>

namespace SMTBackend {

class Reflection;

// The reflected sorts of the bound variables in scope.
using ReflectedScope = Visitors::BoundScope<CountingPtr<SMTLibAbsyn::Sort>>;

// Gives each child its context: the application's function decides for
// its arguments, a quantifier's body is a formula, a let passes its
// context on; binders extend the bound sorts.
class ReflectionPreVisitor
    : public Visitors::DefaultExpressionVisitor<ReflectionVisitorArgument, std::int32_t,
                                                CountingPtr<Visitors::PreVisitResult>> {
public:
  ReflectionPreVisitor(Reflection *reflection, ReflectedScope &scope)
      : reflection(reflection), scope(scope) {}

  void visitFunctionApp(const CountingPtr<SMTLibAbsyn::FunctionApp> &node) override;
  void visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) override;
  void
  visitQuantifiedExpression(const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) override;
  void visitExpression(const CountingPtr<SMTLibAbsyn::Expression> &node) override;

private:
  Reflection *reflection;
  ReflectedScope &scope;
  FunctionContextComputer computer;
};

// Rebuilds each node over its rewritten children with reflected sorts,
// then converts it if its context wants the other kind.
class ReflectionPostVisitor
    : public Visitors::DefaultExpressionVisitor<
          ReflectionVisitorArgument, const std::vector<CountingPtr<SMTLibAbsyn::Expression>> *,
          CountingPtr<SMTLibAbsyn::Expression>> {
public:
  ReflectionPostVisitor(Reflection *reflection, ReflectedScope &scope)
      : reflection(reflection), scope(scope) {}

  void visitVariable(const CountingPtr<SMTLibAbsyn::Variable> &node) override;
  void visitFunctionApp(const CountingPtr<SMTLibAbsyn::FunctionApp> &node) override;
  void
  visitQuantifiedExpression(const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) override;
  void visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) override;
  void visitExpression(const CountingPtr<SMTLibAbsyn::Expression> &node) override;

private:
  void convert(CountingPtr<SMTLibAbsyn::Expression> node);

  Reflection *reflection;
  ReflectedScope &scope;
};

} // namespace SMTBackend

#pragma once

#include "backend/ReflectionVisitorArgument.h"
#include "theories/FunctionVisitor.h"
#include "visitors/PreVisitResult.h"

namespace SMTBackend {

// Decides, for one application, whether each argument stands where the
// output wants a formula or a term. Arguments of the connectives are
// formulas; "=" and "ite" follow the sort of their arguments; every other
// operation, and every declared function, takes terms.
class FunctionContextComputer : public Theories::FunctionVisitor {
public:
  void visitFunction(const App &app) override;
  void visitNot(const App &app) override;
  void visitImplies(const App &app) override;
  void visitAnd(const App &app) override;
  void visitOr(const App &app) override;
  void visitXor(const App &app) override;
  void visitEq(const App &app) override;
  void visitIte(const App &app) override;

  ReflectionVisitorArgument current; // the application's own argument
  CountingPtr<Visitors::PreVisitResult> result;

private:
  void allArguments(std::int32_t context);

  // The engine only reads a result, so applications under the same binders
  // share one per context instead of allocating one each.
  CountingPtr<Visitors::PreVisitResult> shared[2];      // [term, formula]
  std::uint32_t sharedFor[2] = {0, 0}; // their depths
};

} // namespace SMTBackend

#pragma once

#include "absyn/Expression.h"
#include "visitors/ReusableResults.h"
#include "visitors/Traverse.h"

#include <cstdint>

namespace Substitutions {

// Argument of the shifting traversal.
struct VariableShiftContext {
  // Binders passed since the root, plus the starting cutoff: variables
  // below it are bound inside the shifted expression and stay.
  std::int32_t cutoff = 0;
  std::int32_t amount = 0;
};

// Gives each binder's scope the cutoff raised by the variables it binds.
class VariableShiftPreVisitor
    : public Visitors::DefaultExpressionVisitor<VariableShiftContext, std::int32_t,
                                                CountingPtr<Visitors::PreVisitResult>> {
public:
  void visitExpression(const CountingPtr<SMTLibAbsyn::Expression> &node) override;
  void visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) override;
  void
  visitQuantifiedExpression(const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) override;

private:
  // Binders need arguments of their own; reusing the results keeps an
  // unchanged expression free of allocations.
  Visitors::ReusableUniSubArgs<VariableShiftContext> quantifierResult;
  Visitors::ReusableSubArgs<VariableShiftContext> letResult;
};

// Rebuilds only what changed: a variable at or above the cutoff moves by
// amount, every other node is withChildren of its children's results.
class VariableShiftPostVisitor
    : public Visitors::DefaultExpressionVisitor<
          VariableShiftContext, const std::vector<CountingPtr<SMTLibAbsyn::Expression>> *,
          CountingPtr<SMTLibAbsyn::Expression>> {
public:
  void visitExpression(const CountingPtr<SMTLibAbsyn::Expression> &node) override;
  void visitVariable(const CountingPtr<SMTLibAbsyn::Variable> &node) override;
};

// expression moved under `amount` further binders:
//   shift(x_i, c, d) = x_(i+d) if i >= c, else x_i
//   shift(binder of n variables over body, c, d) = binder over shift(body, c + n, d)
//   (the bound expressions of a let keep c: they lie outside its scope)
// Shifting by 0, or an expression none of whose variables reach the cutoff,
// returns the very same object.
CountingPtr<SMTLibAbsyn::Expression> shift(const CountingPtr<SMTLibAbsyn::Expression> &expression,
                                           std::int32_t cutoff, std::int32_t amount);

} // namespace Substitutions

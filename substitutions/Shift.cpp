#include "substitutions/Shift.h"

namespace Substitutions {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::Variable;

namespace {

bool reachesCutoff(const Variable &variable, const VariableShiftContext &context) {
  // Unsigned, as a negative cutoff would otherwise let every index pass.
  return static_cast<std::uint32_t>(variable.index) >= static_cast<std::uint32_t>(context.cutoff);
}

CountingPtr<Expression> shiftVariable(const CountingPtr<Variable> &variable,
                                      const VariableShiftContext &context) {
  if (context.amount == 0 || !reachesCutoff(*variable, context))
    return variable;
  return new Variable(variable->sort, variable->index + context.amount);
}

} // namespace

void VariableShiftPreVisitor::visitExpression(const CountingPtr<Expression> &) {
  result = Visitors::keepArg();
}

void VariableShiftPreVisitor::visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) {
  // The bindings lie outside the let's scope; only the body is under it.
  result = letResult.make([&](std::vector<VariableShiftContext> &childArgs) {
    const auto bindings = static_cast<std::int32_t>(node->bound.size());
    childArgs.assign(node->bound.size(), arg);
    childArgs.push_back({arg.cutoff + bindings, arg.amount});
  });
}

void VariableShiftPreVisitor::visitQuantifiedExpression(
    const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) {
  const auto variables = static_cast<std::int32_t>(node->sorts.size());
  result = quantifierResult.make({arg.cutoff + variables, arg.amount});
}

void VariableShiftPostVisitor::visitExpression(const CountingPtr<Expression> &node) {
  result = node->withChildren(*sub);
}

void VariableShiftPostVisitor::visitVariable(const CountingPtr<Variable> &node) {
  result = shiftVariable(node, arg);
}

CountingPtr<Expression> shift(const CountingPtr<Expression> &expression, std::int32_t cutoff,
                              std::int32_t amount) {
  if (amount == 0)
    return expression;
  const VariableShiftContext context{cutoff, amount};
  // Leaves need no traversal; environments of let elimination are mostly
  // single variables.
  if (expression->numChildren() == 0) {
    if (auto variable = expression.dynamicCast<Variable>())
      return shiftVariable(variable, context);
    return expression;
  }
  VariableShiftPreVisitor pre;
  VariableShiftPostVisitor post;
  return Visitors::traverse(expression, context, pre, post);
}

} // namespace Substitutions

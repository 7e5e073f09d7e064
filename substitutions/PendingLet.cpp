#include "substitutions/PendingLet.h"

namespace Substitutions {

using SMTLibAbsyn::Expression;

BindingSlot::~BindingSlot() = default;

LetSequence::LetSequence(const SMTLibAbsyn::LetBinder &let, const LetScope &environment,
                         LetStack &stack)
    : values(let.bound.size()) {
  const std::size_t bindings = let.bound.size();
  children.reserve(bindings + 1);
  for (std::size_t j = 0; j < bindings; ++j)
    children.push_back(new BindingSlot(let.bound[j], &values[j]));
  children.push_back(let.body);
  childArgs.assign(bindings, environment);
  childArgs.push_back(stack.substitutedScope(environment, values));
}

LetSequence::~LetSequence() = default;

// Only the let-elimination visitors ever meet these nodes.
void BindingSlot::accept(SMTLibAbsyn::ExpressionVisitor &visitor) {
  if (auto *pre = dynamic_cast<LetEliminationPreVisitor *>(&visitor)) {
    pre->stack.enter(pre->arg);
    pre->result = Visitors::keepArg();
    return;
  }
  auto &post = dynamic_cast<LetEliminationPostVisitor &>(visitor);
  *value = post.sub->front();
  post.result = *value;
}

void LetSequence::accept(SMTLibAbsyn::ExpressionVisitor &visitor) {
  if (auto *pre = dynamic_cast<LetEliminationPreVisitor *>(&visitor)) {
    pre->stack.enter(pre->arg);
    pre->result = Visitors::subArgs(childArgs);
    return;
  }
  auto &post = dynamic_cast<LetEliminationPostVisitor &>(visitor);
  post.result = post.sub->back();
}

} // namespace Substitutions

#include "substitutions/PendingLet.h"

namespace Substitutions {

using SMTLibAbsyn::Expression;

BindingSlot::~BindingSlot() = default;

LetSequence::~LetSequence() = default;

// Only the let-elimination visitors ever meet these nodes.
void BindingSlot::accept(SMTLibAbsyn::ExpressionVisitor &visitor) {
  if (auto *pre = dynamic_cast<LetEliminationPreVisitor *>(&visitor)) {
    pre->result = Visitors::keepArg();
    return;
  }
  auto &post = dynamic_cast<LetEliminationPostVisitor &>(visitor);
  entry->head.value = post.sub->front();
  post.result = entry->head.value;
}

void LetSequence::accept(SMTLibAbsyn::ExpressionVisitor &visitor) {
  if (auto *pre = dynamic_cast<LetEliminationPreVisitor *>(&visitor)) {
    pre->result = Visitors::subArgs(childArgs);
    return;
  }
  auto &post = dynamic_cast<LetEliminationPostVisitor &>(visitor);
  post.result = post.sub->back();
}

CountingPtr<LetSequence> makeLetSequence(const SMTLibAbsyn::LetBinder &let,
                                         const LetScope &environment) {
  const std::size_t bindings = let.bound.size();
  // A removed let adds no binder to the output: its entries are written at
  // the let's own depth.
  LetScope bodyEnvironment = environment;
  std::vector<LetBindings> entries(bindings);
  for (std::size_t j = 0; j < bindings; ++j) {
    bodyEnvironment.bindings =
        prepend(LetBinding{nullptr, environment.depth}, bodyEnvironment.bindings);
    entries[j] = bodyEnvironment.bindings;
  }
  Expression::Children children;
  children.reserve(bindings + 1);
  for (std::size_t j = 0; j < bindings; ++j)
    children.push_back(new BindingSlot(let.bound[j], entries[j]));
  children.push_back(let.body);
  std::vector<LetScope> childArgs(bindings, environment);
  childArgs.push_back(std::move(bodyEnvironment));
  return new LetSequence(std::move(children), std::move(childArgs));
}

} // namespace Substitutions

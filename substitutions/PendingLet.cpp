#include "substitutions/PendingLet.h"

namespace Substitutions {

using SMTLibAbsyn::Expression;

BindingSlot::~BindingSlot() = default;

LetSequence::~LetSequence() = default;

// Only the let-elimination visitors ever meet these nodes.
void BindingSlot::accept(SMTLibAbsyn::ExpressionVisitor &visitor) {
  if (auto *pre = dynamic_cast<LetEliminationPreVisitor *>(&visitor)) {
    pre->stack.enter(pre->arg);
    pre->result = Visitors::keepArg();
    return;
  }
  auto &post = dynamic_cast<LetEliminationPostVisitor &>(visitor);
  LetBinding &binding = frame->entries[entry];
  binding.substitute(post.sub->front());
  post.result = binding.value;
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

CountingPtr<LetSequence> makeLetSequence(const SMTLibAbsyn::LetBinder &let,
                                         const LetScope &environment) {
  const std::size_t bindings = let.bound.size();
  // A removed let adds no binder to the output: its entries are written at
  // the let's own depth. Binding j is entry j, so the last one is on top.
  CountingPtr<LetFrame> frame = new LetFrame(bindings);
  for (LetBinding &entry : frame->entries)
    entry.depth = environment.depth;
  Expression::Children children;
  children.reserve(bindings + 1);
  for (std::size_t j = 0; j < bindings; ++j)
    children.push_back(new BindingSlot(let.bound[j], frame, j));
  children.push_back(let.body);
  std::vector<LetScope> childArgs(bindings, environment);
  childArgs.push_back(extendScope(environment, std::move(frame), environment.depth));
  return new LetSequence(std::move(children), std::move(childArgs));
}

} // namespace Substitutions

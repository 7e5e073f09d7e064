#include "substitutions/PendingLet.h"

namespace Substitutions {

using SMTLibAbsyn::Expression;

BindingSlot::~BindingSlot() = default;

LetSequence::LetSequence(const SMTLibAbsyn::LetBinder &let, const LetScope &environment,
                         LetEliminationPreVisitor &pre)
    : values(let.bound.size()), environment(environment), pre(&pre) {
  const std::size_t bindings = let.bound.size();
  children.reserve(bindings + 1);
  for (std::size_t j = 0; j < bindings; ++j)
    children.push_back(new BindingSlot(let.bound[j], &values[j], &pre));
  children.push_back(let.body);
  bodyScope = pre.stack.substitutedScope(environment, values);
}

LetSequence::~LetSequence() = default;

// Only the two let-elimination visitors of one pass meet these nodes.
void BindingSlot::accept(SMTLibAbsyn::ExpressionVisitor &visitor) {
  if (&visitor == pre)
    static_cast<LetEliminationPreVisitor &>(visitor).visitBindingSlot();
  else
    static_cast<LetEliminationPostVisitor &>(visitor).visitBindingSlot(*this);
}

void LetSequence::accept(SMTLibAbsyn::ExpressionVisitor &visitor) {
  if (&visitor == pre)
    static_cast<LetEliminationPreVisitor &>(visitor).visitLetSequence(*this);
  else
    static_cast<LetEliminationPostVisitor &>(visitor).visitLetSequence();
}

} // namespace Substitutions

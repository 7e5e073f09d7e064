#pragma once

#include "substitutions/LetElimination.h"

namespace Substitutions {

// What a removed term let becomes inside the let-elimination traversal, so
// that its bindings are freed of lets by the same traversal instead of a
// nested one (lets nested in bindings then cost no machine stack):
//
//   (let ((x0 b0) ... (xm bm)) body)   with environment E
//     => LetSequence(BindingSlot(b0), ..., BindingSlot(bm), body)
//
// Each slot is visited with E; its post-visit stores the let-free binding
// in the sequence's values, which the body's scope puts on top of E, the
// last binding on top. The children are finished left to right, so every
// value is in place before the body's pre-visit, and the sequence's result
// is the body's. Neither node outlives the traversal; both know the
// pre-visitor of their pass, so that they tell its two visitors apart
// without asking for the visitor's class.

class BindingSlot : public SMTLibAbsyn::Expression {
public:
  BindingSlot(CountingPtr<Expression> bound, CountingPtr<Expression> *value,
              const LetEliminationPreVisitor *pre)
      : bound(std::move(bound)), value(value), pre(pre) {}
  ~BindingSlot() override;

  unsigned numChildren() const override { return 1; }
  CountingPtr<Expression> child(unsigned) const override { return bound; }
  void accept(SMTLibAbsyn::ExpressionVisitor &visitor) override;

  const CountingPtr<Expression> bound;
  // Where the result goes: a value of the sequence, which owns this slot.
  CountingPtr<Expression> *const value;
  const LetEliminationPreVisitor *const pre;
};

class LetSequence : public SMTLibAbsyn::Expression {
public:
  // For let met with environment in the pass of pre.
  LetSequence(const SMTLibAbsyn::LetBinder &let, const LetScope &environment,
              LetEliminationPreVisitor &pre);
  ~LetSequence() override;

  unsigned numChildren() const override { return static_cast<unsigned>(children.size()); }
  CountingPtr<Expression> child(unsigned i) const override { return children[i]; }
  void accept(SMTLibAbsyn::ExpressionVisitor &visitor) override;

  Children values;            // the let-free bindings, filled by the slots
  Children children;          // the slots, then the body
  const LetScope environment; // E, for each slot
  LetScope bodyScope;         // E with the values on top
  const LetEliminationPreVisitor *const pre;
};

} // namespace Substitutions

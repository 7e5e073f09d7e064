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
// in the slot's entry of the body's frame, which extends E with the last
// binding on top. The children are finished left to
// right, so every entry is filled before the body's pre-visit, and the
// sequence's result is the body's. Neither node outlives the traversal.

class BindingSlot : public SMTLibAbsyn::Expression {
public:
  BindingSlot(CountingPtr<Expression> bound, CountingPtr<LetFrame> frame, std::size_t entry)
      : bound(std::move(bound)), frame(std::move(frame)), entry(entry) {}
  ~BindingSlot() override;

  unsigned numChildren() const override { return 1; }
  CountingPtr<Expression> child(unsigned) const override { return bound; }
  void accept(SMTLibAbsyn::ExpressionVisitor &visitor) override;

  const CountingPtr<Expression> bound;
  const CountingPtr<LetFrame> frame; // the body's frame, whose entry receives the result
  const std::size_t entry;
};

class LetSequence : public SMTLibAbsyn::Expression {
public:
  LetSequence(Children children, std::vector<LetScope> childArgs)
      : children(std::move(children)), childArgs(std::move(childArgs)) {}
  ~LetSequence() override;

  unsigned numChildren() const override { return static_cast<unsigned>(children.size()); }
  CountingPtr<Expression> child(unsigned i) const override { return children[i]; }
  void accept(SMTLibAbsyn::ExpressionVisitor &visitor) override;

  const Children children;               // the slots, then the body
  const std::vector<LetScope> childArgs; // E for each slot, then the body's
};

// The sequence for a term let met with environment.
CountingPtr<LetSequence> makeLetSequence(const SMTLibAbsyn::LetBinder &let,
                                         const LetScope &environment);

} // namespace Substitutions

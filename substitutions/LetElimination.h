#pragma once

#include "absyn/Expression.h"
#include "driver/SinglyLinkedList.h"
#include "substitutions/LetFrames.h"
#include "visitors/ReusableResults.h"
#include "visitors/Traverse.h"

#include <functional>

namespace Substitutions {

// Entry i replaces the variable with index i at the current node: a
// variable mapping to itself for a binder that stays, the let-free bound
// expression for a removed let. Entries are in the current node's scope.
using LetEnvironment = CountingPtr<SinglyLinkedList<CountingPtr<SMTLibAbsyn::Expression>>>;

// The environment with every entry shifted by count (cutoff 0), as needed
// under a binder of count variables that stays; unchanged entries are
// shared and the empty environment stays empty.
LetEnvironment shiftEnvironment(const LetEnvironment &environment, std::int32_t count);

// Puts one self-mapping variable per sort in front of environment, the
// last sort's variable at the head with index 0.
LetEnvironment extendWithVariables(const LetEnvironment &environment,
                                   const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &sorts);

class BindingSlot;
class LetSequence;

// Removes a let whose body is a term (substituting its bindings through the
// environment and continuing with its body) and extends the environment
// under every binder that stays: quantifiers and lets around formulas.
class LetEliminationPreVisitor
    : public Visitors::DefaultExpressionVisitor<LetScope, std::int32_t,
                                                CountingPtr<Visitors::PreVisitResult>> {
public:
  void visitExpression(const CountingPtr<SMTLibAbsyn::Expression> &node) override;
  void visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) override;
  void
  visitQuantifiedExpression(const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) override;

  // The nodes a removed let becomes (PendingLet.h).
  void visitBindingSlot();
  void visitLetSequence(const LetSequence &node);

  // The environment array of the pass; every pre-visit enters its scope.
  LetStack stack;
  // Lets around formulas that go as well (null: none).
  const std::function<bool(const SMTLibAbsyn::LetBinder &)> *alsoRemoved = nullptr;

private:
  Visitors::ReusableUniSubArgs<LetScope> quantifierResult;
  Visitors::ReusableSubArgs<LetScope> formulaLetResult;
  Visitors::ReusableTryAgain<LetScope> termLetResult;
  Visitors::ReusableSubArgs<LetScope> sequenceResult;
};

// Replaces each variable by its environment entry; every other node is
// withChildren of its children's results.
class LetEliminationPostVisitor
    : public Visitors::DefaultExpressionVisitor<
          LetScope, const std::vector<CountingPtr<SMTLibAbsyn::Expression>> *,
          CountingPtr<SMTLibAbsyn::Expression>> {
public:
  explicit LetEliminationPostVisitor(LetStack &stack) : stack(stack) {}

  void visitExpression(const CountingPtr<SMTLibAbsyn::Expression> &node) override;
  void visitVariable(const CountingPtr<SMTLibAbsyn::Variable> &node) override;
  // A slot keeps its let-free binding; a sequence stands for its body.
  void visitBindingSlot(const BindingSlot &node);
  void visitLetSequence();

private:
  LetStack &stack;
};

// expression without lets whose body is a term; lets around formulas stay
// (with term lets inside them removed). Bound expressions are substituted
// as shared objects, shifted only where they move under binders.
CountingPtr<SMTLibAbsyn::Expression>
eliminateLets(const CountingPtr<SMTLibAbsyn::Expression> &expression,
              const LetEnvironment &environment);
CountingPtr<SMTLibAbsyn::Expression>
eliminateLets(const CountingPtr<SMTLibAbsyn::Expression> &expression);
// The same for an expression that lies under binders of variables of the
// sorts enclosing (the outermost first, as declared), which stay; also
// removes each let around a formula for which alsoRemoved (when not null)
// is true.
CountingPtr<SMTLibAbsyn::Expression>
eliminateLets(const CountingPtr<SMTLibAbsyn::Expression> &expression,
              const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &enclosing,
              const std::function<bool(const SMTLibAbsyn::LetBinder &)> *alsoRemoved);

} // namespace Substitutions

#include "substitutions/LetElimination.h"

#include "substitutions/PendingLet.h"
#include "substitutions/Shift.h"

namespace Substitutions {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::Variable;

LetEnvironment shiftEnvironment(const LetEnvironment &environment, std::int32_t count) {
  using Node = SinglyLinkedList<CountingPtr<Expression>>;
  if (!environment || count == 0)
    return environment;
  // Copies nodes only up to the last entry that changes; the rest of the
  // old list becomes the tail. The new nodes are linked while still
  // private to this function.
  LetEnvironment shifted;
  Node *last = nullptr;
  auto append = [&](const CountingPtr<Expression> &entry) {
    auto *node = new Node(entry, nullptr);
    if (last)
      last->tail = node;
    else
      shifted = node;
    last = node;
  };
  Node *firstUncopied = environment.get();
  for (Node *node = environment.get(); node; node = node->tail.get()) {
    CountingPtr<Expression> entry = shift(node->head, 0, count);
    if (entry == node->head)
      continue;
    for (Node *unchanged = firstUncopied; unchanged != node; unchanged = unchanged->tail.get())
      append(unchanged->head);
    append(entry);
    firstUncopied = node->tail.get();
  }
  if (!last)
    return environment;
  last->tail = firstUncopied;
  return shifted;
}

LetEnvironment extendWithVariables(const LetEnvironment &environment,
                                   const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &sorts) {
  LetEnvironment extended = environment;
  const auto count = static_cast<std::int32_t>(sorts.size());
  for (std::int32_t j = 0; j < count; ++j)
    extended = prepend(CountingPtr<Expression>(new Variable(sorts[j], count - 1 - j)), extended);
  return extended;
}

namespace {

// One self-mapping entry per variable of a binder that stays, the last at
// the head; depth already counts the binder's variables.
LetBindings bindVariables(const LetBindings &bindings,
                          const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &sorts,
                          std::int32_t depth) {
  LetBindings extended = bindings;
  const auto count = static_cast<std::int32_t>(sorts.size());
  for (std::int32_t j = 0; j < count; ++j)
    extended = prepend(LetBinding{new Variable(sorts[j], count - 1 - j), depth}, extended);
  return extended;
}

LetScope underBinder(const LetScope &scope,
                     const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &sorts) {
  const std::int32_t depth = scope.depth + static_cast<std::int32_t>(sorts.size());
  return {bindVariables(scope.bindings, sorts, depth), depth};
}

} // namespace

void LetEliminationPreVisitor::visitExpression(const CountingPtr<Expression> &) {
  result = Visitors::keepArg();
}

void LetEliminationPreVisitor::visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) {
  const std::size_t bindings = node->bound.size();
  if (node->getSort()->equals(SMTLibAbsyn::boolSort)) {
    // A let around a formula stays: its bindings are evaluated outside it,
    // its body sees one self-mapping entry per bound variable.
    result = formulaLetResult.make([&](std::vector<LetScope> &childArgs) {
      childArgs.assign(bindings, arg);
      childArgs.push_back(underBinder(arg, node->sorts));
    });
    return;
  }
  // A term let goes: its body takes its place, with the let-free bound
  // expressions in front of the environment, the last binding at index 0.
  // The bindings are freed of lets on the way, in this same traversal.
  result = Visitors::tryAgain(CountingPtr<Expression>(makeLetSequence(*node, arg)), arg);
}

void LetEliminationPreVisitor::visitQuantifiedExpression(
    const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) {
  result = quantifierResult.make(underBinder(arg, node->sorts));
}

void LetEliminationPostVisitor::visitExpression(const CountingPtr<Expression> &node) {
  result = node->withChildren(*sub);
}

void LetEliminationPostVisitor::visitVariable(const CountingPtr<Variable> &node) {
  if (!arg.bindings) {
    result = node;
    return;
  }
  // Walk at most index steps; running off the end means the variable is
  // free in the expression handed in.
  auto *entry = arg.bindings.get();
  std::int32_t length = 0;
  for (std::int32_t steps = node->index; steps > 0 && entry; --steps, ++length)
    entry = entry->tail.get();
  if (!entry) {
    // Only closed expressions are passed in; for a free variable the index
    // is right when no binder that stays lies between it and the root.
    result = new Variable(node->sort, node->index - length);
    return;
  }
  LetBinding &binding = entry->head;
  const std::int32_t amount = arg.depth - binding.depth;
  // A self-mapping entry gives back the very variable, so that subtrees
  // without lets stay shared.
  if (auto *same = dynamic_cast<Variable *>(binding.value.get());
      same && same->index + amount == node->index && same->sort->equals(node->sort)) {
    result = node;
    return;
  }
  if (amount == 0) {
    result = binding.value;
    return;
  }
  if (binding.shiftedBy != amount || !binding.shifted) {
    binding.shifted = shift(binding.value, 0, amount);
    binding.shiftedBy = amount;
  }
  result = binding.shifted;
}

CountingPtr<Expression> eliminateLets(const CountingPtr<Expression> &expression,
                                      const LetEnvironment &environment) {
  // The given entries are written in the scope of the root.
  std::vector<CountingPtr<Expression>> entries;
  for (auto *node = environment.get(); node; node = node->tail.get())
    entries.push_back(node->head);
  LetBindings bindings;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
    bindings = prepend(LetBinding{*entry, 0}, bindings);
  LetEliminationPreVisitor pre;
  LetEliminationPostVisitor post;
  return Visitors::traverse(expression, LetScope{std::move(bindings), 0}, pre, post);
}

CountingPtr<Expression> eliminateLets(const CountingPtr<Expression> &expression) {
  return eliminateLets(expression, nullptr);
}

} // namespace Substitutions

#include "substitutions/LetElimination.h"

#include "substitutions/PendingLet.h"
#include "substitutions/Shift.h"

#include <algorithm>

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

void LetEliminationPreVisitor::visitExpression(const CountingPtr<Expression> &) {
  stack.enter(arg);
  result = Visitors::keepArg();
}

void LetEliminationPreVisitor::visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) {
  stack.enter(arg);
  const std::size_t bindings = node->bound.size();
  if (node->getSort()->equals(SMTLibAbsyn::boolSort) && !(alsoRemoved && (*alsoRemoved)(*node))) {
    // A let around a formula stays: its bindings are evaluated outside it,
    // its body sees one self-mapping entry per bound variable.
    result = formulaLetResult.make([&](std::vector<LetScope> &childArgs) {
      childArgs.assign(bindings, arg);
      childArgs.push_back(stack.keptScope(arg, node->sorts));
    });
    return;
  }
  // A term let goes: its body takes its place, with the let-free bound
  // expressions on top of the environment, the last binding at index 0.
  // The bindings are freed of lets on the way, in this same traversal.
  result = termLetResult.make(new LetSequence(*node, arg, *this), arg);
}

void LetEliminationPreVisitor::visitBindingSlot() {
  stack.enter(arg);
  result = Visitors::keepArg();
}

void LetEliminationPreVisitor::visitLetSequence(const LetSequence &node) {
  stack.enter(arg);
  const std::size_t bindings = node.values.size();
  result = sequenceResult.make([&](std::vector<LetScope> &childArgs) {
    childArgs.assign(bindings, node.environment);
    childArgs.push_back(node.bodyScope);
  });
}

void LetEliminationPreVisitor::visitQuantifiedExpression(
    const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) {
  stack.enter(arg);
  result = quantifierResult.make(stack.keptScope(arg, node->sorts));
}

void LetEliminationPostVisitor::visitExpression(const CountingPtr<Expression> &node) {
  result = node->withChildren(*sub);
}

void LetEliminationPostVisitor::visitVariable(const CountingPtr<Variable> &node) {
  if (arg.length == 0) {
    result = node;
    return;
  }
  // A negative index, which no translated expression has, reads the top.
  const std::int32_t index = node->index < 0 ? 0 : node->index;
  if (index >= arg.length) {
    // Only closed expressions are passed in; for a free variable the index
    // is right when no binder that stays lies between it and the root.
    result = new Variable(node->sort, node->index - arg.length);
    return;
  }
  LetBinding &binding = stack.at(arg, index);
  const std::int32_t amount = arg.depth - binding.depth;
  if (binding.selfIndex >= 0) {
    // A variable of a binder that stays: the very variable when nothing
    // removed lies between, else that variable moved by amount.
    if (binding.selfIndex + amount == node->index && binding.selfSort->equals(node->sort)) {
      result = node;
      return;
    }
    CountingPtr<SMTLibAbsyn::Sort> sort(binding.selfSort);
    if (amount == 0) {
      if (!binding.value)
        binding.value = new Variable(sort, binding.selfIndex);
      result = binding.value;
      return;
    }
    if (binding.shiftedBy != amount || !binding.shifted) {
      binding.shifted = new Variable(sort, binding.selfIndex + amount);
      binding.shiftedBy = amount;
    }
    result = binding.shifted;
    return;
  }
  // A substituted variable that lands on the use's own index gives back the
  // use, so that subtrees without lets stay shared.
  if (const Variable *same = binding.valueVariable;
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

void LetEliminationPostVisitor::visitBindingSlot(const BindingSlot &node) {
  *node.value = sub->front();
  result = *node.value;
}

void LetEliminationPostVisitor::visitLetSequence() {
  result = sub->back();
}

CountingPtr<Expression> eliminateLets(const CountingPtr<Expression> &expression,
                                      const LetEnvironment &environment) {
  LetEliminationPreVisitor pre;
  LetEliminationPostVisitor post(pre.stack);
  // The given entries are written in the scope of the root; the head is
  // index 0, so it goes on top.
  std::vector<CountingPtr<Expression>> given;
  for (auto *node = environment.get(); node; node = node->tail.get())
    given.push_back(node->head);
  std::reverse(given.begin(), given.end());
  return Visitors::traverse(expression, pre.stack.substitutedScope(LetScope{}, given), pre, post);
}

CountingPtr<Expression> eliminateLets(const CountingPtr<Expression> &expression) {
  return eliminateLets(expression, LetEnvironment());
}

CountingPtr<Expression>
eliminateLets(const CountingPtr<Expression> &expression,
              const std::vector<CountingPtr<SMTLibAbsyn::Sort>> &enclosing,
              const std::function<bool(const SMTLibAbsyn::LetBinder &)> *alsoRemoved) {
  LetEliminationPreVisitor pre;
  pre.alsoRemoved = alsoRemoved;
  LetEliminationPostVisitor post(pre.stack);
  // The enclosing variables map to themselves.
  const LetScope root = enclosing.empty() ? pre.stack.substitutedScope(LetScope{}, {})
                                          : pre.stack.aroundScope(enclosing);
  return Visitors::traverse(expression, root, pre, post);
}

} // namespace Substitutions

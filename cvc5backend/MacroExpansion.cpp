#include "cvc5backend/MacroExpansion.h"

#include "absyn/FunctionApp.h"
#include "absyn/LetBinder.h"

#include <algorithm>

namespace Cvc5Backend {

using SMTLibAbsyn::Expression;

namespace {

// Nodes of an expression, counted with an explicit stack.
std::size_t nodeCount(const CountingPtr<Expression> &root) {
  std::size_t count = 0;
  std::vector<CountingPtr<Expression>> stack{root};
  while (!stack.empty()) {
    CountingPtr<Expression> node = std::move(stack.back());
    stack.pop_back();
    ++count;
    for (unsigned i = 0; i < node->numChildren(); ++i)
      stack.push_back(node->child(i));
  }
  return count;
}

} // namespace

void MacroExpansion::add(const SMTLibAbsyn::MonoFunction &function,
                         const SMTLibAbsyn::QuantifiedExpression &axiom,
                         CountingPtr<Expression> body) {
  const std::size_t nodes = nodeCount(body);
  macros.emplace(&function, Macro{&axiom, std::move(body), nodes, macros.size(), false, {}});
}

CountingPtr<Expression> MacroExpansion::expand(const SMTLibAbsyn::FunctionApp &application) {
  Macro &macro = macros.at(application.function.get());
  if (spent + macro.nodes > kBudget || application.args.size() != macro.axiom->names.size()) {
    macro.unexpanded = true;
    return {};
  }
  spent += macro.nodes;
  // The parameters are bound as the quantifier of the axiom binds them, so
  // the body's variables keep their indices.
  return CountingPtr<Expression>(new SMTLibAbsyn::LetBinder(
      macro.axiom->names, macro.axiom->sorts, application.args, macro.body));
}

void MacroExpansion::keepObservations(const SMTLibAbsyn::MonoFunction &function,
                                      std::vector<Observation> observations) {
  macros.at(&function).observations = std::move(observations);
}

std::vector<const std::vector<Observation> *> MacroExpansion::observationsInUse() const {
  std::vector<const Macro *> used;
  for (const auto &[function, macro] : macros)
    if (macro.unexpanded && !macro.observations.empty())
      used.push_back(&macro);
  std::sort(used.begin(), used.end(),
            [](const Macro *a, const Macro *b) { return a->order < b->order; });
  std::vector<const std::vector<Observation> *> out;
  for (const Macro *macro : used)
    out.push_back(&macro->observations);
  return out;
}

} // namespace Cvc5Backend

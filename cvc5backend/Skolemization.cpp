#include "cvc5backend/Skolemization.h"

#include "absyn/FunctionApp.h"
#include "absyn/QuantifiedExpression.h"
#include "absyn/Variable.h"
#include "substitutions/Shift.h"
#include "theories/Empty.h"
#include "theories/Theory.h"
#include "visitors/Traverse.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Cvc5Backend {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::FunctionApp;
using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::QuantifiedExpression;
using SMTLibAbsyn::QuantifierKind;
using SMTLibAbsyn::Variable;
using Substitutions::VariableShiftContext;

namespace {

// Puts the constants in place of the variables of the binder that the
// expression was the body of: the cutoff counts the binders passed inside
// it (the shifting traversal's pre-visitor keeps it), and index 0 at the
// cutoff is the binder's last variable.
class ConstantsForVariables
    : public Visitors::DefaultExpressionVisitor<VariableShiftContext,
                                                const std::vector<CountingPtr<Expression>> *,
                                                CountingPtr<Expression>> {
public:
  explicit ConstantsForVariables(const std::vector<CountingPtr<Expression>> &constants)
      : constants(constants) {}

  void visitExpression(const CountingPtr<Expression> &node) override {
    result = node->withChildren(*sub);
  }
  void visitVariable(const CountingPtr<Variable> &node) override {
    const auto count = static_cast<std::int32_t>(constants.size());
    const std::int32_t outward = node->index - arg.cutoff;
    if (outward < 0)
      result = node;
    else if (outward < count)
      result = constants[static_cast<std::size_t>(count - 1 - outward)];
    else // bound further out; none is at the places this pass looks at
      result = new Variable(node->sort, node->index - count);
  }

private:
  const std::vector<CountingPtr<Expression>> &constants;
};

// Where a connective's argument stands, seen from the connective.
enum class Place { Same, Opposite };

class Skolemizer {
public:
  explicit Skolemizer(const Resolver::Benchmark &benchmark)
      : benchmark(benchmark), core(*benchmark.theory->coreTheory()) {}

  // The formula with its witnesses in; the same object when it has none.
  CountingPtr<Expression> rewrite(const CountingPtr<Expression> &root);

  std::vector<CountingPtr<MonoFunction>> constants;

private:
  // A connective whose arguments are walked, each at its place.
  bool walked(const Expression &node) const;
  Place placeOf(const FunctionApp &app, std::size_t argument) const;
  // The quantifiers at the top of node that this pass removes, removed.
  CountingPtr<Expression> instantiated(CountingPtr<Expression> node, bool positive);
  CountingPtr<Expression> witnessFor(const std::string &variable,
                                     const CountingPtr<SMTLibAbsyn::Sort> &sort);

  const Resolver::Benchmark &benchmark;
  Theories::Empty &core;
  // The declared names, gathered when the first witness needs a name: most benchmarks have
  // none, and many declarations.
  std::unordered_set<std::string> taken;
  bool namesGathered = false;
};

bool Skolemizer::walked(const Expression &node) const {
  auto *app = dynamic_cast<const FunctionApp *>(&node);
  if (!app)
    return false;
  const MonoFunction *f = app->function.get();
  return f == core.notFunction.get() || f == core.andFunction.get() || f == core.orFunction.get() ||
         f == core.impliesFunction.get();
}

Place Skolemizer::placeOf(const FunctionApp &app, std::size_t argument) const {
  const MonoFunction *f = app.function.get();
  if (f == core.notFunction.get())
    return Place::Opposite;
  if (f == core.impliesFunction.get())
    return argument + 1 < app.args.size() ? Place::Opposite : Place::Same;
  return Place::Same;
}

CountingPtr<Expression> Skolemizer::witnessFor(const std::string &variable,
                                               const CountingPtr<SMTLibAbsyn::Sort> &sort) {
  // A name no declaration of the benchmark has; the script's table makes
  // it a symbol of the script like any declared name.
  if (!namesGathered) {
    // Only a name with the suffix can be one that a witness would take.
    for (const auto &function : benchmark.extraFunctions)
      if (function->name.name.find("_witness") != std::string::npos)
        taken.insert(function->name.name);
    namesGathered = true;
  }
  std::string base = variable + "_witness";
  std::string name = base;
  for (unsigned long n = 0; taken.count(name); ++n)
    name = base + "_" + std::to_string(n);
  taken.insert(name);
  CountingPtr<MonoFunction> constant(new MonoFunction(name, sort));
  constants.push_back(constant);
  return constant->apply();
}

CountingPtr<Expression> Skolemizer::instantiated(CountingPtr<Expression> node, bool positive) {
  // A chain such as not (forall x. forall y. F) loses every quantifier of it.
  for (;;) {
    auto quantified = node.dynamicCast<QuantifiedExpression>();
    if (!quantified || (quantified->quantifier == QuantifierKind::Exists) != positive)
      return node;
    std::vector<CountingPtr<Expression>> witnesses;
    for (std::size_t v = 0; v < quantified->sorts.size(); ++v)
      witnesses.push_back(witnessFor(quantified->names[v], quantified->sorts[v]));
    Substitutions::VariableShiftPreVisitor pre;
    ConstantsForVariables post(witnesses);
    node = Visitors::traverse(quantified->body, VariableShiftContext{0, 0}, pre, post);
  }
}

CountingPtr<Expression> Skolemizer::rewrite(const CountingPtr<Expression> &root) {
  // An explicit stack over the connectives: formulas may be deep.
  struct Frame {
    CountingPtr<Expression> node;
    bool positive;
    Expression::Children done;
    bool changed = false;
  };
  std::vector<Frame> stack;
  std::optional<CountingPtr<Expression>> finished;
  auto enter = [&](const CountingPtr<Expression> &expression, bool positive) {
    CountingPtr<Expression> node = instantiated(expression, positive);
    if (walked(*node))
      stack.push_back(Frame{node, positive, {}});
    else
      finished = node;
  };
  enter(root, true);
  while (!stack.empty()) {
    Frame &top = stack.back();
    const auto &app = static_cast<const FunctionApp &>(*top.node);
    if (finished) {
      top.changed |= *finished != app.args[top.done.size()];
      top.done.push_back(*finished);
      finished.reset();
    }
    const std::size_t next = top.done.size();
    if (next == app.args.size()) {
      CountingPtr<Expression> rebuilt = top.changed ? top.node->withChildren(top.done) : top.node;
      stack.pop_back();
      finished = rebuilt;
      continue;
    }
    const bool positive = top.positive;
    enter(app.args[next], placeOf(app, next) == Place::Same ? positive : !positive);
  }
  return *finished;
}

} // namespace

CountingPtr<Resolver::Benchmark> withWitnessConstants(CountingPtr<Resolver::Benchmark> benchmark) {
  if (!benchmark->theory || !benchmark->formula)
    return benchmark;
  // The benchmark is copied only when it gains a witness, which few do.
  Skolemizer skolemizer(*benchmark);
  std::vector<bool> macroAxiom(benchmark->assumptions.size(), false);
  for (const auto &macro : benchmark->macros)
    if (macro.axiom < macroAxiom.size())
      macroAxiom[macro.axiom] = true;
  std::vector<std::pair<std::size_t, CountingPtr<Expression>>> rewritten;
  for (std::size_t i = 0; i < benchmark->assumptions.size(); ++i) {
    if (macroAxiom[i])
      continue;
    CountingPtr<Expression> assumption = skolemizer.rewrite(benchmark->assumptions[i]);
    if (assumption != benchmark->assumptions[i])
      rewritten.emplace_back(i, std::move(assumption));
  }
  CountingPtr<Expression> formula = skolemizer.rewrite(benchmark->formula);
  if (skolemizer.constants.empty())
    return benchmark;
  CountingPtr<Resolver::Benchmark> copy(new Resolver::Benchmark(*benchmark));
  for (auto &[index, assumption] : rewritten)
    copy->assumptions[index] = std::move(assumption);
  copy->formula = std::move(formula);
  for (const auto &constant : skolemizer.constants)
    copy->extraFunctions.push_back(constant);
  return copy;
}

} // namespace Cvc5Backend

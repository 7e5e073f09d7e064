#include "backend/Reflection.h"

#include "absyn/BorrowedChildren.h"
#include "absyn/SortWalk.h"
#include "backend/ReflectionVisitors.h"
#include "resolver/TranslationException.h"
#include "theories/Empty.h"
#include "theories/ParentMonoFunction.h"
#include "theories/Theory.h"

#include <cstdint>
#include <vector>

namespace SMTBackend {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::Sort;

namespace {

bool sameSort(const CountingPtr<Sort> &a, const CountingPtr<Sort> &b) {
  return a == b || a->equals(*b);
}

bool isBool(const Sort &sort) {
  return sort.ctor == SMTLibAbsyn::boolSortCtor && sort.args.empty();
}

} // namespace

Reflection::Reflection(const CountingPtr<Resolver::Benchmark> &benchmark)
    : reflectedBoolCtor(new SMTLibAbsyn::SortCtor("ReflectedBool", 0)),
      reflectedBool(Sort::make(reflectedBoolCtor)), benchmark(benchmark),
      trueConstant(new MonoFunction("reflectedTrue", reflectedBool)),
      falseConstant(new MonoFunction("reflectedFalse", reflectedBool)),
      core(benchmark->theory ? benchmark->theory->coreTheory() : nullptr) {}

CountingPtr<Sort> Reflection::reflectSort(const CountingPtr<Sort> &sort, bool topLevel) {
  auto cached = reflectedSorts.find(sort.get());
  if (cached != reflectedSorts.end() && cached->second.reflected[topLevel])
    return cached->second.reflected[topLevel];
  return reflectUncached(sort, topLevel);
}

CountingPtr<Sort> Reflection::reflectUncached(const CountingPtr<Sort> &sort, bool topLevel) {
  // Every argument position is a position of data, so the arguments are
  // reflected with topLevel true; that result is made for all sub-sorts,
  // arguments first, and cached by sort object.
  auto insideReflected = [&](const Sort &s) -> CountingPtr<Sort> & {
    auto &entry = reflectedSorts[&s];
    if (!entry.sort)
      entry.sort = const_cast<Sort *>(&s);
    return entry.reflected[1];
  };
  auto withReflectedArgs = [&](const Sort &s) {
    Sort::Args args;
    args.reserve(s.args.size());
    for (const auto &arg : s.args)
      args.push_back(insideReflected(*arg));
    return const_cast<Sort &>(s).withArgs(args);
  };
  SMTLibAbsyn::visitSortsPostOrder(
      *sort, [&](const Sort &s) { return bool(insideReflected(s)); },
      [&](const Sort &s) {
        insideReflected(s) = isBool(s) ? reflectedBool : withReflectedArgs(s);
      });
  auto &entry = reflectedSorts[sort.get()];
  if (!topLevel && !entry.reflected[0])
    entry.reflected[0] = withReflectedArgs(*sort);
  return entry.reflected[topLevel];
}

CountingPtr<Expression> Reflection::toTerm(const CountingPtr<Expression> &formula) {
  return core->iteFamily->apply(formula, trueConstant->apply(), falseConstant->apply());
}

CountingPtr<Expression> Reflection::toFormula(const CountingPtr<Expression> &term) {
  return core->eqFamily->apply(term, trueConstant->apply());
}

CountingPtr<Expression>
Reflection::rebuildApplication(const CountingPtr<SMTLibAbsyn::FunctionApp> &old,
                               const Expression::Children &newArgs) {
  if (!redeclared.empty()) {
    auto replacement = redeclared.find(old->function);
    if (replacement != redeclared.end())
      return replacement->second->apply(newArgs);
  }

  const CountingPtr<MonoFunction> &original = old->function;
  CountingPtr<MonoFunction> function = original;
  bool argsChanged = false;
  for (std::size_t i = 0; i < newArgs.size() && !argsChanged; ++i) {
    const Sort *argSort = SMTLibAbsyn::borrowedSort(*newArgs[i]);
    argsChanged = argSort ? !(argSort == original->argSorts[i].get() ||
                              argSort->equals(*original->argSorts[i]))
                          : !sameSort(newArgs[i]->getSort(), original->argSorts[i]);
  }

  // Most applications keep their function: nothing to re-instantiate.
  if (!argsChanged && reflectSort(original->resultSort, false) == original->resultSort)
    return old->withChildren(newArgs);
  // Only instances of a family can be re-instantiated; anything else keeps
  // its function.
  auto *instance = dynamic_cast<Theories::ParentMonoFunction *>(original.get());
  if (instance) {
    const auto &indices = original->name.indices;
    std::vector<CountingPtr<Sort>> argSorts;
    if (argsChanged) {
      argSorts = SMTLibAbsyn::sortsOf(newArgs);
      try {
        function = instance->parent->resolve(indices, argSorts);
      } catch (const Resolver::NoSuchSymbolException &) {
      }
    }
    CountingPtr<Sort> resultSort = reflectSort(function->resultSort, false);
    if (resultSort != function->resultSort) {
      if (!argsChanged)
        argSorts = SMTLibAbsyn::sortsOf(newArgs);
      try {
        function = instance->parent->resolve(indices, resultSort, argSorts);
      } catch (const Resolver::NoSuchSymbolException &) {
      }
    }
  }
  if (function == original)
    return old->withChildren(newArgs);
  return function->apply(newArgs);
}

void Reflection::reflectDeclarations() {
  for (auto &function : benchmark->extraFunctions) {
    bool changed = false;
    MonoFunction::Sorts argSorts;
    argSorts.reserve(function->argSorts.size());
    for (const auto &argSort : function->argSorts) {
      argSorts.push_back(reflectSort(argSort, true));
      changed = changed || argSorts.back() != argSort;
    }
    CountingPtr<Sort> resultSort = reflectSort(function->resultSort, false);
    changed = changed || resultSort != function->resultSort;
    if (!changed)
      continue;
    CountingPtr<MonoFunction> replacement =
        new MonoFunction(function->name, std::move(argSorts), resultSort);
    redeclared[function] = replacement;
    function = replacement;
  }
}

void Reflection::addReflectionAxioms() {
  benchmark->extraSorts.push_back(reflectedBoolCtor);
  benchmark->extraFunctions.push_back(trueConstant);
  benchmark->extraFunctions.push_back(falseConstant);
  // The two constants are different ...
  benchmark->assumptions.push_back(core->notFunction->apply(
      core->eqFamily->apply(trueConstant->apply(), falseConstant->apply())));
  // ... and every value of the sort is one of them.
  CountingPtr<Expression> isTrue =
      core->eqFamily->apply(new SMTLibAbsyn::Variable(reflectedBool, 0), trueConstant->apply());
  CountingPtr<Expression> isFalse =
      core->eqFamily->apply(new SMTLibAbsyn::Variable(reflectedBool, 0), falseConstant->apply());
  benchmark->assumptions.push_back(
      SMTLibAbsyn::forall({"b"}, {reflectedBool}, core->orFunction->apply(isTrue, isFalse)));
}

void Reflection::reflectDeclarationsAndAddAxioms() {
  reflectDeclarations();
  addReflectionAxioms();
}

CountingPtr<Expression> Reflection::keptAsItIs(const CountingPtr<Expression> &node,
                                               std::int32_t context) {
  // The pass has met lets, which let elimination must then remove.
  if (node->reflectionStatus == Expression::ReflectionStatus::UnchangedWithLets)
    ++letsSeen;
  // Such a subtree holds no ReflectedBool, so only a formula standing for
  // a term is converted.
  if (context == ReflectionVisitorArgument::term) {
    const Sort *sort = SMTLibAbsyn::borrowedSort(*node);
    if (sort && isBool(*sort))
      return toTerm(node);
  }
  return node;
}

CountingPtr<Expression> Reflection::rewrite(const CountingPtr<Expression> &expression) {
  if (expression && expression->keptByReflection())
    return keptAsItIs(expression, ReflectionVisitorArgument::formula);
  ReflectedScope scope;
  ReflectionPreVisitor pre(this, scope);
  ReflectionPostVisitor post(this, scope);
  const ReflectionVisitorArgument top{ReflectionVisitorArgument::formula, 0};
  return Visitors::traverse<ReflectionVisitorArgument, CountingPtr<Expression>>(expression, top,
                                                                                pre, post);
}

void Reflection::run() {
  reflectDeclarationsAndAddAxioms();
  auto &assumptions = benchmark->assumptions;
  for (std::size_t i = 0; i < assumptions.size(); ++i) {
    const std::size_t letsBefore = letsSeen;
    assumptions[i] = rewrite(assumptions[i]);
    if (letsSeen != letsBefore)
      assumptionsWithLets.push_back(i);
  }
  const std::size_t letsBefore = letsSeen;
  benchmark->formula = rewrite(benchmark->formula);
  formulaWithLets = letsSeen != letsBefore;
}

} // namespace SMTBackend

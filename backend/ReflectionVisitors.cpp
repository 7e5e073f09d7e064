#include "backend/ReflectionVisitors.h"

#include "absyn/BorrowedChildren.h"
#include "backend/Reflection.h"
#include "theories/ClassifiedDispatch.h"
#include "theories/Theory.h"

namespace SMTBackend {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::Sort;

namespace {

constexpr std::int32_t kTerm = ReflectionVisitorArgument::term;
constexpr std::int32_t kFormula = ReflectionVisitorArgument::formula;
constexpr std::int32_t kNeutral = ReflectionVisitorArgument::neutral;

bool sameSort(const CountingPtr<Sort> &a, const CountingPtr<Sort> &b) {
  return a == b || a->equals(*b);
}

} // namespace

void ReflectionPreVisitor::visitFunctionApp(const CountingPtr<SMTLibAbsyn::FunctionApp> &node) {
  scope.sync(arg.depth);
  if (node->keptByReflection()) {
    result = Visitors::shortCut(reflection->keptAsItIs(node, arg.context));
    return;
  }
  computer.current = arg;
  Theories::acceptClassified(*reflection->benchmark->theory, node, computer);
  result = computer.result;
}

void ReflectionPreVisitor::visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) {
  scope.sync(arg.depth);
  if (node->keptByReflection()) {
    result = Visitors::shortCut(reflection->keptAsItIs(node, arg.context));
    return;
  }
  ++reflection->letsSeen;
  std::vector<ReflectionVisitorArgument> childArgs;
  childArgs.reserve(node->bound.size() + 1);
  scope.holdLet(node->bound.size(), [&](std::size_t i) {
    // A binding recorded as Bool is printed as a formula variable (flet),
    // so its expression must be a formula.
    const bool isFormula = node->sorts[i]->equals(SMTLibAbsyn::boolSort);
    childArgs.push_back({isFormula ? kFormula : kNeutral, arg.depth});
    return reflection->reflectSort(node->sorts[i], false);
  });
  childArgs.push_back(
      {kNeutral, arg.depth + static_cast<std::uint32_t>(node->bound.size())});
  result = Visitors::subArgs(std::move(childArgs));
}

void ReflectionPreVisitor::visitQuantifiedExpression(
    const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) {
  scope.sync(arg.depth);
  if (node->keptByReflection()) {
    result = Visitors::shortCut(reflection->keptAsItIs(node, arg.context));
    return;
  }
  for (const auto &sort : node->sorts)
    scope.enter(reflection->reflectSort(sort, true));
  result = Visitors::uniSubArgs(
      ReflectionVisitorArgument{kFormula, static_cast<std::uint32_t>(scope.depth())});
}

void ReflectionPreVisitor::visitExpression(const CountingPtr<Expression> &) {
  scope.sync(arg.depth);
  // Variables and literals have no children.
  result = Visitors::keepArg();
}

void ReflectionPostVisitor::convert(CountingPtr<Expression> node) {
  if (arg.context == kNeutral) {
    result = std::move(node);
    return;
  }
  CountingPtr<Sort> ownSort;
  const Sort *sort = SMTLibAbsyn::borrowedSort(*node);
  if (!sort) {
    ownSort = node->getSort();
    sort = ownSort.get();
  }
  if (arg.context == kTerm && sort->equals(*SMTLibAbsyn::boolSort))
    result = reflection->toTerm(node);
  else if (arg.context == kFormula && reflection->isReflectedBool(*sort))
    result = reflection->toFormula(node);
  else
    result = std::move(node);
}

void ReflectionPostVisitor::visitVariable(const CountingPtr<SMTLibAbsyn::Variable> &node) {
  const CountingPtr<Sort> &bound = scope[static_cast<std::size_t>(node->index)];
  if (sameSort(bound, node->sort))
    convert(node);
  else
    convert(new SMTLibAbsyn::Variable(bound, node->index));
}

void ReflectionPostVisitor::visitFunctionApp(const CountingPtr<SMTLibAbsyn::FunctionApp> &node) {
  convert(reflection->rebuildApplication(node, *sub));
}

void ReflectionPostVisitor::visitQuantifiedExpression(
    const CountingPtr<SMTLibAbsyn::QuantifiedExpression> &node) {
  scope.leave(node->sorts.size());
  SMTLibAbsyn::Binder::Sorts sorts;
  sorts.reserve(node->sorts.size());
  bool changed = sub->front() != node->body;
  for (const auto &sort : node->sorts) {
    sorts.push_back(reflection->reflectSort(sort, true));
    changed = changed || sorts.back() != sort;
  }
  if (!changed) {
    convert(node);
    return;
  }
  convert(new SMTLibAbsyn::QuantifiedExpression(node->quantifier, node->names, std::move(sorts),
                                                sub->front()));
}

void ReflectionPostVisitor::visitLetBinder(const CountingPtr<SMTLibAbsyn::LetBinder> &node) {
  // The recorded binding sorts are reflected like the bound variables'
  // sorts: let elimination builds the variables of a let that stays from
  // them, and a Bool inside such a sort has no place in the output.
  scope.leave(node->bound.size());
  SMTLibAbsyn::Binder::Sorts sorts;
  sorts.reserve(node->sorts.size());
  bool sortsChanged = false;
  for (const auto &sort : node->sorts) {
    sorts.push_back(reflection->reflectSort(sort, false));
    sortsChanged = sortsChanged || sorts.back() != sort;
  }
  if (!sortsChanged) {
    convert(node->withChildren(*sub));
    return;
  }
  Expression::Children bound(sub->begin(), sub->end() - 1);
  convert(new SMTLibAbsyn::LetBinder(node->names, std::move(sorts), std::move(bound), sub->back()));
}

void ReflectionPostVisitor::visitExpression(const CountingPtr<Expression> &node) {
  convert(node->withChildren(*sub));
}

} // namespace SMTBackend

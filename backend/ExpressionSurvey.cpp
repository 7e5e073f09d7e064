#include "backend/ExpressionSurvey.h"

#include "absyn/BorrowedChildren.h"
#include "absyn/SortWalk.h"
#include "backend/FunctionContextComputer.h"
#include "theories/ClassifiedDispatch.h"
#include "theories/Theory.h"

namespace SMTBackend {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::FunctionApp;
using SMTLibAbsyn::Sort;
using Status = Expression::ReflectionStatus;

void ExpressionSurvey::assumptionTranslated(const Resolver::Benchmark &benchmark,
                                            std::size_t index) {
  if (benchmark.theory && index < benchmark.assumptions.size())
    survey(*benchmark.theory, *benchmark.assumptions[index]);
}

void ExpressionSurvey::formulaTranslated(const Resolver::Benchmark &benchmark) {
  if (benchmark.theory && benchmark.formula)
    survey(*benchmark.theory, *benchmark.formula);
}

// A post-order walk on an explicit stack over the nodes not surveyed
// before. A frame is a node and the next of its children to enter; a node
// is judged once all of its children have been.
void ExpressionSurvey::survey(Theories::Theory &theory, const Expression &expression) {
  if (expression.reflectionStatus != Status::Unknown)
    return;
  stack.push_back({&expression, 0});
  while (!stack.empty()) {
    Frame &frame = stack.back();
    const Expression &node = *frame.node;
    const unsigned count =
        node.shape() == Expression::Shape::Other ? 0 : SMTLibAbsyn::childCount(node);
    if (frame.nextChild < count) {
      const Expression *child = SMTLibAbsyn::borrowedChild(node, frame.nextChild++);
      // A subtree surveyed before, perhaps as part of another expression,
      // keeps its judgement.
      if (child->reflectionStatus == Status::Unknown)
        stack.push_back({child, 0});
      continue;
    }
    stack.pop_back();
    node.reflectionStatus = statusOf(theory, node);
  }
}

// What reflection does with the node when every child it judges is given
// back as it is: see Reflection and its visitors.
Status ExpressionSurvey::statusOf(Theories::Theory &theory, const Expression &node) {
  switch (node.shape()) {
  case Expression::Shape::Literal:
    // Converted or not by its parent's judgement.
    return Status::Unchanged;
  case Expression::Shape::Variable:
    // Its binder's sort is its own, reflected as data.
    return factsOf(static_cast<const SMTLibAbsyn::Variable &>(node).sort.get()).boolFree
               ? Status::Unchanged
               : Status::MayChange;
  case Expression::Shape::Application: {
    const auto &app = static_cast<const FunctionApp &>(node);
    const auto &argSorts = app.function->argSorts;
    if (app.args.size() != argSorts.size() || !functionKeptByReflection(theory, app))
      return Status::MayChange;
    bool withLets = false;
    for (std::size_t i = 0; i < app.args.size(); ++i) {
      const Expression &arg = *app.args[i];
      if (!arg.keptByReflection())
        return Status::MayChange;
      withLets = withLets || arg.reflectionStatus == Status::UnchangedWithLets;
      // An argument of another sort than the function expects would make
      // reflection look for another instance.
      const Sort *argSort = SMTLibAbsyn::borrowedSort(arg);
      if (!argSort || !(argSort == argSorts[i].get() || argSort->equals(*argSorts[i])))
        return Status::MayChange;
    }
    return withLets ? Status::UnchangedWithLets : Status::Unchanged;
  }
  case Expression::Shape::Quantified: {
    const auto &quantified = static_cast<const SMTLibAbsyn::QuantifiedExpression &>(node);
    if (!quantified.body->keptByReflection())
      return Status::MayChange;
    for (const auto &sort : quantified.sorts)
      if (!factsOf(sort.get()).boolFree)
        return Status::MayChange;
    return quantified.body->reflectionStatus;
  }
  case Expression::Shape::Let: {
    // Its values and body keep their kind; its binding sorts are reflected
    // as results, so only a Bool inside one of them would change.
    const auto &let = static_cast<const SMTLibAbsyn::LetBinder &>(node);
    if (!let.body->keptByReflection())
      return Status::MayChange;
    for (const auto &value : let.bound)
      if (!value->keptByReflection())
        return Status::MayChange;
    for (const auto &sort : let.sorts)
      if (!factsOf(sort.get()).argsBoolFree)
        return Status::MayChange;
    return Status::UnchangedWithLets;
  }
  case Expression::Shape::Other:
    break;
  }
  return Status::MayChange;
}

// Whether reflection keeps an application of this function over arguments
// it gives back: no argument changes its context's kind, the function is
// not re-declared and its sorts stay. Depends on the function alone.
bool ExpressionSurvey::functionKeptByReflection(Theories::Theory &theory, const FunctionApp &app) {
  const SMTLibAbsyn::MonoFunction &function = *app.function;
  const auto &argSorts = function.argSorts;
  if (!factsOf(function.resultSort.get()).argsBoolFree)
    return false;
  // One computer for the whole survey, so that its shared results are made once.
  contexts.current = ReflectionVisitorArgument{ReflectionVisitorArgument::formula, 0};
  contexts.result = nullptr;
  Theories::acceptClassified(theory, CountingPtr<FunctionApp>(const_cast<FunctionApp *>(&app)),
                             contexts);
  const ReflectionVisitorArgument *each = nullptr;    // per argument, or
  const ReflectionVisitorArgument *uniform = nullptr; // one for all
  if (contexts.result && contexts.result->kind() == Visitors::PreVisitResult::Kind::UniSubArgs) {
    uniform = &static_cast<const Visitors::UniSubArgsResult<ReflectionVisitorArgument> &>(
                   *contexts.result)
                   .arg;
  } else if (contexts.result &&
             contexts.result->kind() == Visitors::PreVisitResult::Kind::SubArgs) {
    const auto &args =
        static_cast<const Visitors::SubArgsResult<ReflectionVisitorArgument> &>(*contexts.result)
            .args;
    if (args.size() != argSorts.size())
      return false;
    each = args.data();
  } else {
    return argSorts.empty();
  }
  for (std::size_t i = 0; i < argSorts.size(); ++i) {
    // A term position takes data, reflected wholly; a formula position
    // keeps a formula. (A declared function, the only kind reflection
    // re-declares, takes terms everywhere.)
    const Sort &sort = *argSorts[i];
    const std::int32_t context = uniform ? uniform->context : each[i].context;
    if (!factsOf(&sort).boolFree &&
        !(context == ReflectionVisitorArgument::formula && sort.equals(*SMTLibAbsyn::boolSort)))
      return false;
  }
  return true;
}

ExpressionSurvey::BoolOccurrence &ExpressionSurvey::factsOf(const Sort *sort) {
  auto found = sorts.find(sort);
  return found != sorts.end() ? found->second : addFacts(sort);
}

// Facts of a sort and of every argument sort not met before, arguments
// first.
ExpressionSurvey::BoolOccurrence &ExpressionSurvey::addFacts(const Sort *sort) {
  SMTLibAbsyn::visitSortsPostOrder(
      *sort, [this](const Sort &s) { return sorts.count(&s) != 0; },
      [this](const Sort &current) {
        bool argsBoolFree = true;
        for (const auto &arg : current.args)
          argsBoolFree = argsBoolFree && sorts.at(arg.get()).boolFree;
        BoolOccurrence facts;
        facts.sort = const_cast<Sort *>(&current);
        facts.argsBoolFree = argsBoolFree;
        facts.boolFree = argsBoolFree && !current.equals(*SMTLibAbsyn::boolSort);
        sorts.emplace(&current, std::move(facts));
      });
  return sorts.at(sort);
}

} // namespace SMTBackend

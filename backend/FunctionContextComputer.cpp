#include "backend/FunctionContextComputer.h"

#include "absyn/FunctionApp.h"

namespace SMTBackend {

namespace {

constexpr std::int32_t kTerm = ReflectionVisitorArgument::term;
constexpr std::int32_t kFormula = ReflectionVisitorArgument::formula;

} // namespace

void FunctionContextComputer::allArguments(std::int32_t context) {
  const int which = context == kFormula ? 1 : 0;
  if (!shared[which] || sharedFor[which] != current.depth) {
    shared[which] = Visitors::uniSubArgs(ReflectionVisitorArgument{context, current.depth});
    sharedFor[which] = current.depth;
  }
  result = shared[which];
}

void FunctionContextComputer::visitFunction(const App &) {
  allArguments(kTerm);
}
void FunctionContextComputer::visitNot(const App &) {
  allArguments(kFormula);
}
void FunctionContextComputer::visitImplies(const App &) {
  allArguments(kFormula);
}
void FunctionContextComputer::visitAnd(const App &) {
  allArguments(kFormula);
}
void FunctionContextComputer::visitOr(const App &) {
  allArguments(kFormula);
}
void FunctionContextComputer::visitXor(const App &) {
  allArguments(kFormula);
}

void FunctionContextComputer::visitEq(const App &app) {
  allArguments(app->function->argSorts.front()->equals(SMTLibAbsyn::boolSort) ? kFormula : kTerm);
}

void FunctionContextComputer::visitIte(const App &app) {
  const std::int32_t branches =
      app->function->argSorts.back()->equals(SMTLibAbsyn::boolSort) ? kFormula : kTerm;
  result =
      Visitors::subArgs(std::vector<ReflectionVisitorArgument>{{kFormula, current.depth},
                                                               {branches, current.depth},
                                                               {branches, current.depth}});
}

} // namespace SMTBackend

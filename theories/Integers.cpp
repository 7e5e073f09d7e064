#include "theories/Integers.h"

#include "resolver/ParseTreeTranslator.h"

namespace Theories {

using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::Sort;

namespace {

CountingPtr<MonoFunction> integerFunction(const char *name,
                                          const CountingPtr<SMTLibAbsyn::SortCtor> &intCtor,
                                          std::size_t arity, const CountingPtr<Sort> &result) {
  MonoFunction::Sorts argSorts;
  for (std::size_t i = 0; i < arity; ++i)
    argSorts.push_back(Sort::make(intCtor));
  return new MonoFunction(name, std::move(argSorts), result);
}

CountingPtr<MonoFunction>
arithmetic(const char *name, const CountingPtr<SMTLibAbsyn::SortCtor> &intCtor, std::size_t arity) {
  return integerFunction(name, intCtor, arity, Sort::make(intCtor));
}

CountingPtr<MonoFunction> comparison(const char *name,
                                     const CountingPtr<SMTLibAbsyn::SortCtor> &intCtor) {
  return integerFunction(name, intCtor, 2, SMTLibAbsyn::boolSort);
}

} // namespace

Integers::Integers(Empty *core)
    : core(core), intCtor(new SMTLibAbsyn::SortCtor("Int", 0)),
      negFunction(arithmetic("-", intCtor, 1)), minusFunction(arithmetic("-", intCtor, 2)),
      plusFunction(arithmetic("+", intCtor, 2)), timesFunction(arithmetic("*", intCtor, 2)),
      leqFunction(comparison("<=", intCtor)), ltFunction(comparison("<", intCtor)),
      geqFunction(comparison(">=", intCtor)), gtFunction(comparison(">", intCtor)),
      minusFamily(new Resolver::LeftAssocFunctionFamily(minusFunction)),
      plusFamily(new Resolver::LeftAssocFunctionFamily(plusFunction)),
      timesFamily(new Resolver::LeftAssocFunctionFamily(timesFunction)),
      leqFamily(new Resolver::ChainableFunctionFamily(leqFunction, core->trueFunction,
                                                      core->andFunction)),
      ltFamily(
          new Resolver::ChainableFunctionFamily(ltFunction, core->trueFunction, core->andFunction)),
      geqFamily(new Resolver::ChainableFunctionFamily(geqFunction, core->trueFunction,
                                                      core->andFunction)),
      gtFamily(
          new Resolver::ChainableFunctionFamily(gtFunction, core->trueFunction, core->andFunction)),
      negOrMinusFamily(new NegOrMinusFamily(negFunction, minusFamily)) {
  operationTable.addFunctions({{negFunction.get(), &FunctionVisitor::visitNeg},
                               {minusFunction.get(), &FunctionVisitor::visitMinus},
                               {plusFunction.get(), &FunctionVisitor::visitPlus},
                               {timesFunction.get(), &FunctionVisitor::visitTimes},
                               {leqFunction.get(), &FunctionVisitor::visitLeq},
                               {ltFunction.get(), &FunctionVisitor::visitLt},
                               {geqFunction.get(), &FunctionVisitor::visitGeq},
                               {gtFunction.get(), &FunctionVisitor::visitGt}});
  operationTable.include(core->operations());
}

Integers::~Integers() = default;

CountingPtr<Sort> Integers::intSort() const {
  return Sort::make(intCtor);
}

void Integers::declareAll(Resolver::ParseTreeTranslator &translator) {
  core->declareOwn(translator);
  declareOwn(translator);
}

void Integers::declareOwn(Resolver::ParseTreeTranslator &translator) {
  declareSortCtor(translator, intCtor);
  translator.declareLiteralKind(Resolver::LiteralKind::Numeral, intSort());
  // One family answers every use of "-", the unary one included.
  declareFamilyAs(translator, minusFunction, negOrMinusFamily);
  declareFamilyAs(translator, plusFunction, plusFamily);
  declareFamilyAs(translator, timesFunction, timesFamily);
  declareFamilyAs(translator, leqFunction, leqFamily);
  declareFamilyAs(translator, ltFunction, ltFamily);
  declareFamilyAs(translator, geqFunction, geqFamily);
  declareFamilyAs(translator, gtFunction, gtFamily);
}

TheorySortCtors Integers::sortCtors() const {
  TheorySortCtors ctors = core->sortCtors();
  ctors.intCtor = intCtor;
  return ctors;
}

} // namespace Theories

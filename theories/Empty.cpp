#include "theories/Empty.h"

#include "resolver/ParseTreeTranslator.h"

namespace Theories {

using SMTLibAbsyn::MonoFunction;
using SMTLibAbsyn::Sort;
using SortUnification::SortVariable;

namespace {

CountingPtr<MonoFunction> booleanFunction(const char *name, std::size_t arity) {
  return new MonoFunction(name, MonoFunction::Sorts(arity, SMTLibAbsyn::boolSort),
                          SMTLibAbsyn::boolSort);
}

// (a, a) -> Bool
CountingPtr<PolyFunctionFamily> makeEqFamily() {
  CountingPtr<Sort> a = Sort::make(new SortVariable());
  return new PolyFunctionFamily("=", SMTLibAbsyn::boolSort, {a, a});
}

// (Bool, a, a) -> a
CountingPtr<PolyFunctionFamily> makeIteFamily() {
  CountingPtr<Sort> a = Sort::make(new SortVariable());
  return new PolyFunctionFamily("ite", a, {SMTLibAbsyn::boolSort, a, a});
}

} // namespace

Empty::Empty()
    : boolCtor(SMTLibAbsyn::boolSortCtor), trueFunction(booleanFunction("true", 0)),
      falseFunction(booleanFunction("false", 0)), notFunction(booleanFunction("not", 1)),
      impliesFunction(booleanFunction("implies", 2)), andFunction(booleanFunction("and", 2)),
      orFunction(booleanFunction("or", 2)), xorFunction(booleanFunction("xor", 2)),
      eqFamily(makeEqFamily()), iteFamily(makeIteFamily()), distinctFamily(new DistinctFunction()),
      impliesFamily(new Resolver::RightAssocFunctionFamily(impliesFunction)),
      andFamily(new Resolver::LeftAssocFunctionFamily(andFunction)),
      orFamily(new Resolver::LeftAssocFunctionFamily(orFunction)),
      xorFamily(new Resolver::LeftAssocFunctionFamily(xorFunction)),
      eqChainFamily(new Resolver::ChainableFunctionFamily(
          CountingPtr<Resolver::FunctionFamily>(eqFamily), trueFunction, andFunction)) {
  operationTable.addFunctions({{trueFunction.get(), &FunctionVisitor::visitTrue},
                               {falseFunction.get(), &FunctionVisitor::visitFalse},
                               {notFunction.get(), &FunctionVisitor::visitNot},
                               {impliesFunction.get(), &FunctionVisitor::visitImplies},
                               {andFunction.get(), &FunctionVisitor::visitAnd},
                               {orFunction.get(), &FunctionVisitor::visitOr},
                               {xorFunction.get(), &FunctionVisitor::visitXor}});
  operationTable.addFamilies({{eqFamily.get(), &FunctionVisitor::visitEq},
                              {iteFamily.get(), &FunctionVisitor::visitIte},
                              {distinctFamily.get(), &FunctionVisitor::visitDistinct}});
}

Empty::Empty(const Empty &other) = default;

Empty::~Empty() = default;

void Empty::declareAll(Resolver::ParseTreeTranslator &translator) {
  declareOwn(translator);
}

void Empty::declareOwn(Resolver::ParseTreeTranslator &translator) {
  declareSortCtor(translator, boolCtor);
  declareMonoFunction(translator, trueFunction);
  declareMonoFunction(translator, falseFunction);
  declareMonoFunction(translator, notFunction);
  declarePolyFamily(translator, iteFamily);
  translator.declareFunctionFamily("distinct", distinctFamily, true);
  declareFamilyAs(translator, impliesFunction, impliesFamily);
  declareFamilyAs(translator, andFunction, andFamily);
  declareFamilyAs(translator, orFunction, orFamily);
  declareFamilyAs(translator, xorFunction, xorFamily);
  declareFamilyAs(translator, eqFamily, eqChainFamily);
}

TheorySortCtors Empty::sortCtors() const {
  TheorySortCtors ctors;
  ctors.boolCtor = boolCtor;
  return ctors;
}

} // namespace Theories

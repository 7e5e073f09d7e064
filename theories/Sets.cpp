#include "theories/Sets.h"

#include "absyn/SortVariable.h"
#include "resolver/ParseTreeTranslator.h"
#include "theories/ElementFamily.h"

namespace Theories {

using SMTLibAbsyn::Sort;
using SMTLibAbsyn::SortCtor;
using SortUnification::SortVariable;

namespace {

using Sorts = PolyFunctionFamily::Sorts;
using Signature = std::pair<CountingPtr<Sort>, Sorts>;

} // namespace

Sets::Sets(Empty *core, Integers *integers)
    : core(core), integers(integers), setCtor(new SortCtor("Set", 1)),
      emptySetFamily(elementFamily("emptySet", setCtor,
                                   [](auto, auto set) {
                                     return Signature{set, {}};
                                   })),
      insertFamily(elementFamily("insert", setCtor,
                                 [](auto a, auto set) {
                                   return Signature{set, {a, set}};
                                 })),
      inFamily(elementFamily("in", setCtor,
                             [](auto a, auto set) {
                               return Signature{SMTLibAbsyn::boolSort, {a, set}};
                             })),
      subsetFamily(elementFamily("subset", setCtor,
                                 [](auto, auto set) {
                                   return Signature{SMTLibAbsyn::boolSort, {set, set}};
                                 })),
      unionFamily(elementFamily("union", setCtor,
                                [](auto, auto set) {
                                  return Signature{set, {set, set}};
                                })),
      interFamily(elementFamily("inter", setCtor,
                                [](auto, auto set) {
                                  return Signature{set, {set, set}};
                                })),
      setminusFamily(elementFamily("setminus", setCtor,
                                   [](auto, auto set) {
                                     return Signature{set, {set, set}};
                                   })),
      cardFamily(elementFamily("card", setCtor,
                               [integers](auto, auto set) {
                                 return Signature{integers->intSort(), {set}};
                               })),
      insertAssocFamily(new Resolver::RightAssocFunctionFamily(insertFamily)),
      subsetChainFamily(
          new Resolver::ChainableFunctionFamily(CountingPtr<Resolver::FunctionFamily>(subsetFamily),
                                                core->trueFunction, core->andFunction)),
      unionAssocFamily(new Resolver::LeftAssocFunctionFamily(unionFamily)),
      interAssocFamily(new Resolver::LeftAssocFunctionFamily(interFamily)),
      setminusAssocFamily(new Resolver::LeftAssocFunctionFamily(setminusFamily)) {
  operationTable.addFamilies({{emptySetFamily.get(), &FunctionVisitor::visitEmptySet},
                              {insertFamily.get(), &FunctionVisitor::visitInsert},
                              {inFamily.get(), &FunctionVisitor::visitIn},
                              {subsetFamily.get(), &FunctionVisitor::visitSubset},
                              {unionFamily.get(), &FunctionVisitor::visitUnion},
                              {interFamily.get(), &FunctionVisitor::visitInter},
                              {setminusFamily.get(), &FunctionVisitor::visitSetminus},
                              {cardFamily.get(), &FunctionVisitor::visitCard}});
  operationTable.include(core->operations());
  operationTable.include(integers->operations());
}

Sets::~Sets() = default;

void Sets::declareAll(Resolver::ParseTreeTranslator &translator) {
  integers->declareOwn(translator);
  core->declareOwn(translator);
  declareOwn(translator);
}

void Sets::declareOwn(Resolver::ParseTreeTranslator &translator) {
  declareSortCtor(translator, setCtor);
  declarePolyFamily(translator, emptySetFamily);
  declarePolyFamily(translator, inFamily);
  declarePolyFamily(translator, cardFamily);
  declareFamilyAs(translator, insertFamily, insertAssocFamily);
  declareFamilyAs(translator, subsetFamily, subsetChainFamily);
  declareFamilyAs(translator, unionFamily, unionAssocFamily);
  declareFamilyAs(translator, interFamily, interAssocFamily);
  declareFamilyAs(translator, setminusFamily, setminusAssocFamily);
}

TheorySortCtors Sets::sortCtors() const {
  TheorySortCtors ctors = integers->sortCtors();
  ctors.setCtor = setCtor;
  return ctors;
}

} // namespace Theories

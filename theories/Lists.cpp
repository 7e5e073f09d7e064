#include "theories/Lists.h"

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

Lists::Lists(Empty *core, Integers *integers)
    : core(core), integers(integers), listCtor(new SortCtor("List", 1)),
      nilFamily(elementFamily("nil", listCtor,
                              [](auto, auto list) {
                                return Signature{list, {}};
                              })),
      consFamily(elementFamily("cons", listCtor,
                               [](auto a, auto list) {
                                 return Signature{list, {a, list}};
                               })),
      headFamily(elementFamily("head", listCtor,
                               [](auto a, auto list) {
                                 return Signature{a, {list}};
                               })),
      tailFamily(elementFamily("tail", listCtor,
                               [](auto, auto list) {
                                 return Signature{list, {list}};
                               })),
      appendFamily(elementFamily("append", listCtor,
                                 [](auto, auto list) {
                                   return Signature{list, {list, list}};
                                 })),
      lengthFamily(elementFamily("length", listCtor,
                                 [integers](auto, auto list) {
                                   return Signature{integers->intSort(), {list}};
                                 })),
      nthFamily(elementFamily("nth", listCtor,
                              [integers](auto a, auto list) {
                                return Signature{a, {integers->intSort(), list}};
                              })),
      consAssocFamily(new Resolver::RightAssocFunctionFamily(consFamily)),
      appendAssocFamily(new Resolver::LeftAssocFunctionFamily(appendFamily)) {
  operationTable.addFamilies({{nilFamily.get(), &FunctionVisitor::visitNil},
                              {consFamily.get(), &FunctionVisitor::visitCons},
                              {headFamily.get(), &FunctionVisitor::visitHead},
                              {tailFamily.get(), &FunctionVisitor::visitTail},
                              {appendFamily.get(), &FunctionVisitor::visitAppend},
                              {lengthFamily.get(), &FunctionVisitor::visitLength},
                              {nthFamily.get(), &FunctionVisitor::visitNth}});
  operationTable.include(core->operations());
  operationTable.include(integers->operations());
}

Lists::~Lists() = default;

void Lists::declareAll(Resolver::ParseTreeTranslator &translator) {
  integers->declareOwn(translator);
  core->declareOwn(translator);
  declareOwn(translator);
}

void Lists::declareOwn(Resolver::ParseTreeTranslator &translator) {
  declareSortCtor(translator, listCtor);
  declarePolyFamily(translator, nilFamily);
  declarePolyFamily(translator, headFamily);
  declarePolyFamily(translator, tailFamily);
  declarePolyFamily(translator, lengthFamily);
  declarePolyFamily(translator, nthFamily);
  declareFamilyAs(translator, consFamily, consAssocFamily);
  declareFamilyAs(translator, appendFamily, appendAssocFamily);
}

TheorySortCtors Lists::sortCtors() const {
  TheorySortCtors ctors = integers->sortCtors();
  ctors.listCtor = listCtor;
  return ctors;
}

} // namespace Theories

#include "theories/Lists.h"

#include "absyn/SortVariable.h"
#include "resolver/ParseTreeTranslator.h"
#include "theories/OperationDispatch.h"

namespace Theories {

using SMTLibAbsyn::Sort;
using SMTLibAbsyn::SortCtor;
using SortUnification::SortVariable;

namespace {

using Sorts = PolyFunctionFamily::Sorts;
using Signature = std::pair<CountingPtr<Sort>, Sorts>;

// A family over its own element variable a: signature builds the result
// and argument sorts from a and List(a).
template <class SignatureOf>
CountingPtr<PolyFunctionFamily> listFamily(const char *name, const CountingPtr<SortCtor> &listCtor,
                                           SignatureOf signature) {
  CountingPtr<Sort> a = Sort::make(new SortVariable());
  auto [result, args] = signature(a, Sort::make(listCtor, a));
  return new PolyFunctionFamily(name, result, args);
}

} // namespace

Lists::Lists(Empty *core, Integers *integers)
    : core(core), integers(integers), listCtor(new SortCtor("List", 1)),
      nilFamily(listFamily("nil", listCtor,
                           [](auto, auto list) {
                             return Signature{list, {}};
                           })),
      consFamily(listFamily("cons", listCtor,
                            [](auto a, auto list) {
                              return Signature{list, {a, list}};
                            })),
      headFamily(listFamily("head", listCtor,
                            [](auto a, auto list) {
                              return Signature{a, {list}};
                            })),
      tailFamily(listFamily("tail", listCtor,
                            [](auto, auto list) {
                              return Signature{list, {list}};
                            })),
      appendFamily(listFamily("append", listCtor,
                              [](auto, auto list) {
                                return Signature{list, {list, list}};
                              })),
      lengthFamily(listFamily("length", listCtor,
                              [integers](auto, auto list) {
                                return Signature{integers->intSort(), {list}};
                              })),
      nthFamily(listFamily("nth", listCtor,
                           [integers](auto a, auto list) {
                             return Signature{a, {integers->intSort(), list}};
                           })),
      consAssocFamily(new Resolver::RightAssocFunctionFamily(consFamily)),
      appendAssocFamily(new Resolver::LeftAssocFunctionFamily(appendFamily)) {}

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

void Lists::acceptFunction(const CountingPtr<SMTLibAbsyn::FunctionApp> &app,
                           FunctionVisitor &visitor) {
  if (!matchOwn(app, visitor) && !core->matchOwn(app, visitor) && !integers->matchOwn(app, visitor))
    visitor.visitFunction(app);
}

bool Lists::matchOwn(const CountingPtr<SMTLibAbsyn::FunctionApp> &app,
                     FunctionVisitor &visitor) const {
  return dispatchParent({{nilFamily.get(), &FunctionVisitor::visitNil},
                         {consFamily.get(), &FunctionVisitor::visitCons},
                         {headFamily.get(), &FunctionVisitor::visitHead},
                         {tailFamily.get(), &FunctionVisitor::visitTail},
                         {appendFamily.get(), &FunctionVisitor::visitAppend},
                         {lengthFamily.get(), &FunctionVisitor::visitLength},
                         {nthFamily.get(), &FunctionVisitor::visitNth}},
                        app, visitor);
}

} // namespace Theories

#include "theories/LRM.h"

#include "absyn/SortVariable.h"
#include "resolver/ParseTreeTranslator.h"

namespace Theories {

using SMTLibAbsyn::Sort;
using SortUnification::SortVariable;

namespace {

// (List(a)) -> result, where result is built from a.
template <class ResultOf>
CountingPtr<PolyFunctionFamily> listToSetFamily(const char *name, const Lists *lists,
                                                ResultOf resultOf) {
  CountingPtr<Sort> a = Sort::make(new SortVariable());
  return new PolyFunctionFamily(name, resultOf(a), {Sort::make(lists->listCtor, a)});
}

} // namespace

LRM::LRM(Empty *core, Integers *integers, Sets *sets, Lists *lists, Relations *relations,
         Maps *maps)
    : core(core), integers(integers), sets(sets), lists(lists), relations(relations), maps(maps),
      indsFamily(listToSetFamily("inds", lists,
                                 [sets, integers](const CountingPtr<Sort> &) {
                                   return Sort::make(sets->setCtor, integers->intSort());
                                 })),
      elemsFamily(listToSetFamily("elems", lists, [sets](const CountingPtr<Sort> &a) {
        return Sort::make(sets->setCtor, a);
      })) {
  operationTable.addFamilies({{indsFamily.get(), &FunctionVisitor::visitInds},
                              {elemsFamily.get(), &FunctionVisitor::visitElems}});
  operationTable.include(core->operations());
  operationTable.include(integers->operations());
  operationTable.include(sets->operations());
  operationTable.include(lists->operations());
  operationTable.include(relations->operations());
  operationTable.include(maps->operations());
}

LRM::~LRM() = default;

void LRM::declareAll(Resolver::ParseTreeTranslator &translator) {
  core->declareOwn(translator);
  integers->declareOwn(translator);
  sets->declareOwn(translator);
  lists->declareOwn(translator);
  relations->declareOwn(translator);
  maps->declareOwn(translator);
  declareOwn(translator);
}

void LRM::declareOwn(Resolver::ParseTreeTranslator &translator) {
  declarePolyFamily(translator, indsFamily);
  declarePolyFamily(translator, elemsFamily);
}

TheorySortCtors LRM::sortCtors() const {
  TheorySortCtors ctors = sets->sortCtors();
  ctors.intCtor = integers->intCtor;
  ctors.listCtor = lists->listCtor;
  ctors.mapCtor = maps->mapCtor;
  ctors.tupleCtors = relations->tupleSorts;
  return ctors;
}

} // namespace Theories

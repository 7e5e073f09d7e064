#include "theories/Maps.h"

#include "absyn/SortVariable.h"
#include "resolver/ParseTreeTranslator.h"

namespace Theories {

using SMTLibAbsyn::Sort;
using SMTLibAbsyn::SortCtor;
using SortUnification::SortVariable;

namespace {

using Sorts = PolyFunctionFamily::Sorts;
using Signature = std::pair<CountingPtr<Sort>, Sorts>;

// The sorts a map signature is written in: its own key variable S and
// value variable T, Map(S, T), Set(S) and Set(T).
struct MapSorts {
  MapSorts(const CountingPtr<SortCtor> &mapCtor, const CountingPtr<SortCtor> &setCtor)
      : key(Sort::make(new SortVariable())), value(Sort::make(new SortVariable())),
        map(Sort::make(mapCtor, key, value)), keySet(Sort::make(setCtor, key)),
        valueSet(Sort::make(setCtor, value)) {}

  CountingPtr<Sort> key, value, map, keySet, valueSet;
};

template <class SignatureOf>
CountingPtr<PolyFunctionFamily> mapFamily(const char *name, const CountingPtr<SortCtor> &mapCtor,
                                          const CountingPtr<SortCtor> &setCtor,
                                          SignatureOf signature) {
  auto [result, args] = signature(MapSorts(mapCtor, setCtor));
  return new PolyFunctionFamily(name, result, args);
}

} // namespace

Maps::Maps(Empty *core, Sets *sets)
    : core(core), sets(sets), mapCtor(new SortCtor("Map", 2)),
      emptyMapFamily(mapFamily("emptyMap", mapCtor, sets->setCtor,
                               [](const MapSorts &s) {
                                 return Signature{s.map, {}};
                               })),
      applyFamily(mapFamily("apply", mapCtor, sets->setCtor,
                            [](const MapSorts &s) {
                              return Signature{s.value, {s.map, s.key}};
                            })),
      overwriteFamily(mapFamily("overwrite", mapCtor, sets->setCtor,
                                [](const MapSorts &s) {
                                  return Signature{s.map, {s.map, s.key, s.value}};
                                })),
      domainFamily(mapFamily("domain", mapCtor, sets->setCtor,
                             [](const MapSorts &s) {
                               return Signature{s.keySet, {s.map}};
                             })),
      rangeFamily(mapFamily("range", mapCtor, sets->setCtor,
                            [](const MapSorts &s) {
                              return Signature{s.valueSet, {s.map}};
                            })),
      restrictFamily(mapFamily("restrict", mapCtor, sets->setCtor,
                               [](const MapSorts &s) {
                                 return Signature{s.map, {s.map, s.keySet}};
                               })),
      subtractFamily(mapFamily("subtract", mapCtor, sets->setCtor, [](const MapSorts &s) {
        return Signature{s.map, {s.map, s.keySet}};
      })) {
  operationTable.addFamilies({{emptyMapFamily.get(), &FunctionVisitor::visitEmptyMap},
                              {applyFamily.get(), &FunctionVisitor::visitApply},
                              {overwriteFamily.get(), &FunctionVisitor::visitOverwrite},
                              {domainFamily.get(), &FunctionVisitor::visitDomain},
                              {rangeFamily.get(), &FunctionVisitor::visitRange},
                              {restrictFamily.get(), &FunctionVisitor::visitRestrict},
                              {subtractFamily.get(), &FunctionVisitor::visitSubtract}});
  operationTable.include(core->operations());
  operationTable.include(sets->integers->operations());
  operationTable.include(sets->operations());
}

Maps::~Maps() = default;

void Maps::declareAll(Resolver::ParseTreeTranslator &translator) {
  core->declareOwn(translator);
  sets->declareOwn(translator);
  sets->integers->declareOwn(translator);
  declareOwn(translator);
}

void Maps::declareOwn(Resolver::ParseTreeTranslator &translator) {
  declareSortCtor(translator, mapCtor);
  declarePolyFamily(translator, emptyMapFamily);
  declarePolyFamily(translator, applyFamily);
  declarePolyFamily(translator, overwriteFamily);
  declarePolyFamily(translator, domainFamily);
  declarePolyFamily(translator, rangeFamily);
  declarePolyFamily(translator, restrictFamily);
  declarePolyFamily(translator, subtractFamily);
}

TheorySortCtors Maps::sortCtors() const {
  TheorySortCtors ctors = sets->sortCtors();
  ctors.mapCtor = mapCtor;
  return ctors;
}

} // namespace Theories

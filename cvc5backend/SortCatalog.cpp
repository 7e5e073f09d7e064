#include "cvc5backend/SortCatalog.h"

#include "absyn/SortWalk.h"
#include "cvc5backend/FiniteValues.h"

#include <algorithm>

namespace Cvc5Backend {

using SMTLibAbsyn::Sort;
using Space = SymbolTable::Space;

SortCatalog::SortCatalog(const Theories::TheorySortCtors &ctors, SymbolTable &symbols,
                         OutputBuffer &prelude)
    : ctors(ctors), relationalSets(ctors.tupleCtors && ctors.setCtor), symbols(symbols),
      prelude(prelude), heldInt(Sort::make(ctors.intCtor)) {}

CountingPtr<Sort> SortCatalog::setOf(const CountingPtr<Sort> &element) const {
  return Sort::make(ctors.setCtor, element);
}

const SortFacts &SortCatalog::setFacts(const SortFacts &element) {
  const SortFacts *&set = setsOf[element.sort.get()];
  if (!set)
    set = &facts(setOf(element.sort));
  return *set;
}


const SortFacts &SortCatalog::facts(const Sort &sort) {
  auto found = known.find(&sort);
  return found != known.end() ? *found->second.facts : compute(sort);
}

const SortFacts &SortCatalog::compute(const Sort &root) {
  // A sort's facts are made once those of all of its arguments exist.
  SMTLibAbsyn::visitSortsPostOrder(
      root, [this](const Sort &sort) { return known.count(&sort) != 0; },
      [this](const Sort &sort) {
        auto [entry, isNew] = byStructure.try_emplace(structureKey(sort));
        known.emplace(&sort, Known{const_cast<Sort *>(&sort), &entry->second});
        if (!isNew)
          return;
        SortFacts &facts = entry->second;
        facts.sort = const_cast<Sort *>(&sort);
        describe(facts);
        keepApart(facts);
        if (facts.kind == SortKind::Map)
          mapSortsMet.push_back(&facts);
        nestedMaps.insert(facts.innerMaps.begin(), facts.innerMaps.end());
      });
  return *known.at(&root).facts;
}

std::string SortCatalog::structureKey(const Sort &sort) const {
  // The bytes of the constructor's address and of the arguments' facts:
  // equal exactly for equal sorts once the arguments are known.
  std::string key;
  auto append = [&key](const void *address) {
    key.append(reinterpret_cast<const char *>(&address), sizeof address);
  };
  append(sort.ctor.get());
  for (const auto &arg : sort.args)
    append(known.at(arg.get()).facts);
  return key;
}

void SortCatalog::keepApart(SortFacts &facts) {
  auto [owner, isFirst] = byText.try_emplace(facts.text, &facts);
  if (isFirst)
    return;
  facts.sharesText = true;
  // Sets, tuples and sequences are cvc5's own, with the same values for
  // either sort; what the encodings add per sort is declared per sort
  // (ListEncoding, MapEncoding). A declared constructor's carrier is free
  // for each argument sort, so this application gets a carrier of its own.
  if (facts.kind != SortKind::Declared)
    return;
  facts.text = symbols.freshSymbol(Space::Sorts, facts.ident);
  prelude << "(declare-sort " << facts.text << " 0)\n";
  facts.columns = {facts.text};
  byText.emplace(facts.text, &facts);
}

void SortCatalog::describe(SortFacts &facts) {
  const Sort &sort = *facts.sort;
  const auto &ctor = sort.ctor;
  std::vector<const SortFacts *> args;
  for (const auto &arg : sort.args)
    args.push_back(known.at(arg.get()).facts);
  auto joinedIdents = [&](std::string head) {
    for (const SortFacts *arg : args)
      head += "_" + arg->ident;
    return head;
  };
  for (const SortFacts *arg : args) {
    std::vector<const SortFacts *> inner = arg->innerMaps;
    if (arg->kind == SortKind::Map)
      inner.push_back(arg);
    for (const SortFacts *map : inner)
      if (std::find(facts.innerMaps.begin(), facts.innerMaps.end(), map) == facts.innerMaps.end())
        facts.innerMaps.push_back(map);
  }
  facts.holdsMap = !facts.innerMaps.empty();
  facts.boundedValues = ctor == SMTLibAbsyn::boolSortCtor ||
                        (!args.empty() && ((ctors.setCtor && ctor == ctors.setCtor) ||
                                           (ctors.mapCtor && ctor == ctors.mapCtor) ||
                                           (ctors.tupleCtors && ctors.tupleCtors->isMember(ctor))));
  for (const SortFacts *arg : args)
    facts.boundedValues = facts.boundedValues && arg->boundedValues;

  if (ctor == SMTLibAbsyn::boolSortCtor) {
    facts.kind = SortKind::Bool;
    facts.text = facts.ident = "Bool";
    facts.finite = true;
  } else if (ctors.intCtor && ctor == ctors.intCtor) {
    facts.kind = SortKind::Int;
    facts.text = facts.ident = "Int";
  } else if (ctors.setCtor && ctor == ctors.setCtor && args.size() == 1) {
    facts.kind = SortKind::Set;
    const SortFacts &element = *args.front();
    if (relationalSets) {
      facts.text = "(Set (Tuple";
      for (const std::string &column : element.columns)
        facts.text += " " + column;
      facts.text += "))";
    } else {
      facts.text = "(Set " + element.text + ")";
    }
    facts.ident = joinedIdents("Set");
    facts.finite = element.finite;
  } else if (ctors.listCtor && ctor == ctors.listCtor && args.size() == 1) {
    facts.kind = SortKind::List;
    listSortMet = true;
    facts.text = "(Seq " + args.front()->text + ")";
    facts.ident = joinedIdents("List");
  } else if (ctors.mapCtor && ctor == ctors.mapCtor && args.size() == 2) {
    facts.kind = SortKind::Map;
    facts.ident = joinedIdents("Map");
    facts.text = symbols.freshSymbol(Space::Sorts, facts.ident);
    // With few maps the sort is an enumeration of them (MapTables.cpp).
    if (facts.boundedValues)
      facts.values = mapValues(facts, *args[0], *args[1], symbols);
    if (!facts.values.empty()) {
      facts.finite = true;
      prelude << "(declare-datatype " << facts.text << " (";
      for (const std::string &value : facts.values)
        prelude << (&value == &facts.values.front() ? "(" : " (") << value << ')';
      prelude << "))\n";
    } else {
      prelude << "(declare-sort " << facts.text << " 0)\n";
    }
  } else if (ctors.tupleCtors && ctors.tupleCtors->isMember(ctor)) {
    facts.kind = SortKind::Tuple;
    facts.text = "(Tuple";
    facts.finite = true;
    for (const SortFacts *arg : args) {
      facts.text += " " + arg->text;
      facts.finite = facts.finite && arg->finite;
      facts.nestedTuple = facts.nestedTuple || arg->kind == SortKind::Tuple;
      facts.columns.insert(facts.columns.end(), arg->columns.begin(), arg->columns.end());
    }
    facts.text += ")";
    facts.ident = joinedIdents("Tuple_" + std::to_string(args.size()));
  } else {
    facts.kind = SortKind::Declared;
    const std::string &symbol = symbols.symbolOf(Space::Sorts, ctor->name.name);
    if (args.empty()) {
      facts.text = symbol;
    } else {
      facts.text = "(" + symbol;
      for (const SortFacts *arg : args)
        facts.text += " " + arg->text;
      facts.text += ")";
    }
    facts.ident = joinedIdents(symbol);
  }
  if (facts.kind != SortKind::Tuple)
    facts.columns = {facts.text};
  if (facts.kind == SortKind::Bool || facts.kind == SortKind::Tuple ||
      facts.kind == SortKind::Set)
    facts.values = finiteValues(facts, args, relationalSets);
}

} // namespace Cvc5Backend

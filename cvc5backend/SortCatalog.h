#pragma once

#include "absyn/Sort.h"
#include "backend/OutputBuffer.h"
#include "cvc5backend/SymbolTable.h"
#include "theories/TheorySortCtors.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Cvc5Backend {

using SMTBackend::OutputBuffer;

enum class SortKind { Bool, Int, Declared, Set, List, Map, Tuple };

// What the script makes of one sort of the benchmark.
struct SortFacts {
  CountingPtr<SMTLibAbsyn::Sort> sort; // keeps the key's address its own
  SortKind kind = SortKind::Declared;
  std::string text;  // the sort in the script
  std::string ident; // one word for the names of its helpers: Set_Int, Map_Int_Elem
  // Finitely many values: cvc5 counts the members of sets over such a
  // sort only with the option sets-ext.
  bool finite = false;
  // Finitely many values in every model: Bool, and sets, tuples and maps
  // built on such sorts only. A declared sort is not: a model of a
  // benchmark without quantifiers stays one when the sort gets more
  // elements.
  bool boundedValues = false;
  // Of a bounded sort with few values: their texts in the script, in a
  // fixed order (FiniteValues.h); empty for any other sort. A map sort
  // with values is an enumeration of all its maps.
  std::vector<std::string> values;
  // A map sort occurs inside this sort (the sort itself not counted).
  bool holdsMap = false;
  // The map sorts inside this sort (the sort itself not counted).
  std::vector<const SortFacts *> innerMaps;
  // The columns of the sort in a relation: the components of a tuple, each
  // tuple among them opened up in turn; any other sort is one column.
  std::vector<std::string> columns;
  // A tuple sort with a tuple among its components.
  bool nestedTuple = false;
  // Another sort of the benchmark has the same text in the script (only
  // relations over equal columns make that happen). Whatever the encodings
  // leave free per sort must then be stated apart for this one.
  bool sharesText = false;
  // The sort's place among the sorts of the encoding that keeps facts of
  // its own about it (maps, lists), -1 before; kept here so that the
  // encoding finds them without a lookup at every node.
  mutable std::int32_t encodingEntry = -1;
};

// The sort of every sort of the benchmark in the script:
//   Int, Bool          themselves
//   declared sorts     their symbol, applied to their arguments
//   (Set T)            (Set T), or in a logic with tuples the relation
//                      (Set (Tuple c1 ... ck)) over the columns of T, so
//                      that a cartesian product is cvc5's rel.product
//   (List T)           (Seq T)
//   (Tuple T1 ... Tn)  (Tuple T1 ... Tn)
//   (Map S T)          a declared sort of its own (MapEncoding.h)
// Facts are computed once per sort object, components first, without
// recursion; a map sort's declaration goes to the prelude when it is first met.
class SortCatalog {
public:
  SortCatalog(const Theories::TheorySortCtors &ctors, SymbolTable &symbols, OutputBuffer &prelude);

  const SortFacts &facts(const SMTLibAbsyn::Sort &sort);
  const SortFacts &facts(const CountingPtr<SMTLibAbsyn::Sort> &sort) { return facts(*sort); }
  const std::string &text(const CountingPtr<SMTLibAbsyn::Sort> &sort) { return facts(sort).text; }

  // The facts of the set sort over element.
  const SortFacts &setFacts(const SortFacts &element);
  CountingPtr<SMTLibAbsyn::Sort> setOf(const CountingPtr<SMTLibAbsyn::Sort> &element) const;
  const SortFacts &intFacts() { return facts(heldInt); }

  // The map sorts met so far, in order.
  const std::vector<const SortFacts *> &mapSorts() const { return mapSortsMet; }
  // Whether a map sort occurs inside a sort met so far.
  bool isNestedMap(const SortFacts &map) const { return nestedMaps.count(&map) != 0; }
  // Whether a list sort has been met.
  bool metListSort() const { return listSortMet; }

  const Theories::TheorySortCtors &ctors;
  // Sets are relations: the logic has tuples and cartesian products.
  const bool relationalSets;

private:
  const SortFacts &compute(const SMTLibAbsyn::Sort &sort);
  std::string structureKey(const SMTLibAbsyn::Sort &sort) const;
  void describe(SortFacts &facts);
  void keepApart(SortFacts &facts);

  SymbolTable &symbols;
  OutputBuffer &prelude;
  // Sort objects are not shared: equal sorts may be different objects.
  // Each object is known by its address; its facts are those of the
  // first equal sort, kept by its structure (the constructor and the facts
  // of the arguments, by identity), which only equal sorts share. Texts
  // are no key: two sets whose elements have the same columns have one
  // text, yet they are different sorts of the benchmark.
  // The key's sort is held, so that its address stays its own.
  struct Known {
    CountingPtr<SMTLibAbsyn::Sort> sort;
    const SortFacts *facts;
  };
  std::unordered_map<const SMTLibAbsyn::Sort *, Known> known;
  std::unordered_map<std::string, SortFacts> byStructure;
  // The first sort of each text in the script.
  std::unordered_map<std::string, const SortFacts *> byText;
  std::unordered_map<const SMTLibAbsyn::Sort *, const SortFacts *> setsOf;
  const CountingPtr<SMTLibAbsyn::Sort> heldInt;
  std::vector<const SortFacts *> mapSortsMet;
  bool listSortMet = false;
  std::unordered_set<const SortFacts *> nestedMaps;
};

} // namespace Cvc5Backend

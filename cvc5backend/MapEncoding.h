#pragma once

#include "backend/OutputBuffer.h"
#include "cvc5backend/SetEncoding.h"
#include "cvc5backend/SortCatalog.h"
#include "cvc5backend/SymbolTable.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace Cvc5Backend {

using SMTBackend::OutputBuffer;

// cvc5 has no theory of maps. A map sort is a declared sort of the script
// with functions of its own: the domain is a set of the script, apply reads
// a value, the other operations are functions to the map sort, and axioms
// (README.md) give them the meaning of finite partial functions.
class MapEncoding {
public:
  enum class Function {
    EmptyMap,
    Apply,
    Overwrite,
    Domain,
    Range,
    Restrict,
    Subtract,
    Witness,
    KeyOf,
  };
  static constexpr int kFunctions = 9;

  MapEncoding(SortCatalog &sorts, SetEncoding &sets, SymbolTable &symbols)
      : sorts(sorts), sets(sets), symbols(symbols) {}

  // The symbol of one function of the map sort map.
  const std::string &symbol(Function which, const SortFacts &map);

  // The declarations of the functions of every map sort the catalog has
  // met, and their axioms: a map sort gets them whether or not an
  // operation is applied to its maps.
  void writeDeclarations(OutputBuffer &out);
  void writeAxioms(OutputBuffer &out);

private:
  struct MapSort {
    const SortFacts *map;
    std::array<std::string, kFunctions> symbols;
  };
  MapSort &entry(const SortFacts &map);
  void writeQuantifiedAxioms(OutputBuffer &out, const MapSort &map);

  SortCatalog &sorts;
  SetEncoding &sets;
  SymbolTable &symbols;
  std::unordered_map<const SMTLibAbsyn::Sort *, std::size_t> indexOf;
  std::vector<MapSort> mapSorts; // in the order they were met
};

} // namespace Cvc5Backend

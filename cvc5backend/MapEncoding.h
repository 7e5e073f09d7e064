#pragma once

#include "backend/OutputBuffer.h"
#include "cvc5backend/Operation.h"
#include "cvc5backend/ScriptOptions.h"
#include "cvc5backend/SetEncoding.h"
#include "cvc5backend/SortCatalog.h"
#include "cvc5backend/SymbolTable.h"

#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Cvc5Backend {

using SMTBackend::OutputBuffer;

// cvc5 has no theory of maps. A map sort is a declared sort of the script
// (an enumeration of its maps when they are few) with functions of its
// own: the domain is a set of the script, apply reads a value, the other
// operations are functions to the map sort, and axioms (README.md) give
// them the meaning of finite partial functions: tables for an
// enumeration, instances for the closed terms where they suffice, else
// quantified axioms.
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
  static constexpr int kFunctions = static_cast<int>(Function::KeyOf) + 1; // KeyOf is the last

  // Takes what printing saw of maps: terms of map sorts (text) and map
  // operations (texts of the result and the arguments), closed or not.
  // Anything of a map sort that is not a closed term means the ground
  // axioms would not suffice for the sort.
  void record(const std::vector<Observation> &observations);
  // Whether what printing sees of the maps of a sort still matters: not
  // once its quantified axioms are certain.
  bool watches(const SortFacts &map) const;

  MapEncoding(SortCatalog &sorts, SetEncoding &sets, SymbolTable &symbols,
              const ScriptOptions &options)
      : sorts(sorts), sets(sets), symbols(symbols), options(options) {}

  // The symbol of one function of the map sort map.
  const std::string &symbol(Function which, const SortFacts &map);

  // The declarations of the functions of every map sort the catalog has
  // met, and their axioms: a map sort gets them whether or not an
  // operation is applied to its maps.
  void writeDeclarations(OutputBuffer &out);
  void writeAxioms(OutputBuffer &out);
  // Whether writeAxioms states no quantified axiom.
  bool axiomsGround() const;
  // Whether writeAxioms gave the ranges of some sort's maps by regions of keys (MapRanges.cpp):
  // a model of the script then leaves the values of a map outside its keys of interest to be
  // chosen so that they make up those ranges, which apply_ need not show.
  bool rangesByRegions() const;

private:
  // The closed terms of a sort and the operations among them, in the
  // order first seen.
  struct ClosedTerms {
    bool open = false;
    bool emptyMap = false;
    std::vector<std::string> terms;
    std::unordered_set<std::string> termSet;
    std::vector<std::array<std::string, 4>> overwrites; // result, map, key, value
    std::vector<std::array<std::string, 3>> restricts;  // result, map, set
    std::vector<std::array<std::string, 3>> subtracts;  // result, map, set
    std::unordered_set<std::string> changed;            // their results
    std::vector<std::array<std::string, 2>> ranges;     // range, map
    std::unordered_set<std::string> rangeSet;
    std::vector<std::string> keys;
    std::unordered_set<std::string> keySet;
  };
  struct MapSort {
    const SortFacts *map;
    std::array<std::string, kFunctions> symbols;
    ClosedTerms closed;
    bool rangesByRegions = false; // set by writeAxioms
  };
  MapSort &entry(const SortFacts &map);
  void record(const Observation &seen);
  // The ground instances pair every two terms and give a frame for each
  // key of interest; beyond these bounds the quantified axioms are the
  // smaller text.
  static constexpr std::size_t kMostTerms = 40, kMostFrames = 20000, kMostCuts = 4;
  // Whether the ground instances describe every map of the sort that the
  // benchmark can tell apart (README.md), in few enough lines.
  // Whether the closed terms of the sort are few enough for the instances.
  bool fewTerms(const MapSort &map) const;
  // Per map sort, whether its ground axioms suffice. A sort inside other
  // sorts needs a benchmark without quantifiers, infinitely many maps, and
  // ground axioms for every map sort it is inside (README.md).
  std::vector<bool> groundSorts() const;
  void writeQuantifiedAxioms(OutputBuffer &out, const MapSort &map);
  void writeGroundAxioms(OutputBuffer &out, const MapSort &map);
  // A map sort with few maps is an enumeration of them: every operation
  // on every map is a fact of a table (MapTables.cpp).
  void writeTableAxioms(OutputBuffer &out, const MapSort &map);
  // range of closed maps, from the values at the keys of interest and,
  // per class of maps that share their other values, a set per region of
  // those keys (MapRanges.cpp, README.md).
  void writeGroundRanges(OutputBuffer &out, const MapSort &map,
                         const std::vector<std::string> &keysOfInterest);

  SortCatalog &sorts;
  SetEncoding &sets;
  SymbolTable &symbols;
  const ScriptOptions &options;
  std::vector<MapSort> mapSorts; // in the order they were met
};

} // namespace Cvc5Backend

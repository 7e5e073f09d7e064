#pragma once

#include "backend/OutputBuffer.h"
#include "cvc5backend/Operation.h"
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

// inds and elems, the positions and the elements of a list as sets, have
// no counterpart in cvc5: they are functions of the script from the
// sequence sort, with axioms (README.md), for each list sort they are
// applied to. When every application of them to lists of a sort is a
// closed term, the axioms are stated for those lists alone, each with
// quantifiers bounded by the list's positions or by the set's members;
// otherwise for all lists. Applications to a cons or an append get their
// value by cases besides, and so do the lists these are made of, which
// e-matching under cvc5's sequence operations does not find.
class ListSetEncoding {
public:
  enum class Function { Inds, Elems, PositionOf };
  static constexpr std::size_t kFunctions = static_cast<std::size_t>(Function::PositionOf) + 1;

  ListSetEncoding(SortCatalog &sorts, SetEncoding &sets, SymbolTable &symbols)
      : sorts(sorts), sets(sets), symbols(symbols) {}

  const std::string &symbol(Function which, const SortFacts &list);
  // Takes what printing saw of inds, elems, cons and append.
  void record(const std::vector<Observation> &observations);

  void writeDeclarations(OutputBuffer &out);
  void writeAxioms(OutputBuffer &out);
  // Whether every axiom written is stated for closed terms only, and some
  // are bounded quantifiers.
  bool axiomsBounded() const;

private:
  // The closed lists that inds or elems are applied to.
  struct Applied {
    std::vector<std::string> lists;
    std::unordered_set<std::string> seen;
    // Those with their value by cases (or nil): they need no bounded axioms.
    std::unordered_set<std::string> byCases;
    // Whether the list is new here.
    bool add(const std::string &list) {
      if (!seen.insert(list).second)
        return false;
      lists.push_back(list);
      return true;
    }
  };
  struct ListSort {
    const SortFacts *list;
    std::array<std::string, kFunctions> symbols;
    bool open = false; // applied to a list that is not a closed term
    Applied inds, elems;
    // (function applied) = (set.insert/union ...) by cases on the list
    std::vector<std::string> byCases;
    // The closed positions and lists of the applications of nth.
    std::vector<std::pair<std::string, std::string>> positions;
  };
  ListSort &entry(const SortFacts &list);
  // built: the closed lists written as a cons or an append, by text, with
  // their places among observations.
  void recordApplication(const Observation &seen, const std::vector<Observation> &observations,
                         const std::unordered_map<std::string, std::size_t> &built);
  bool needsNoBound(const ListSort &entry, const Applied &applied, const std::string &list) const;
  void writeBoundedAxioms(OutputBuffer &out, const ListSort &entry);
  void writeQuantifiedAxioms(OutputBuffer &out, const ListSort &entry);

  SortCatalog &sorts;
  SetEncoding &sets;
  SymbolTable &symbols;
  std::vector<ListSort> listSorts; // in the order of first use
};

} // namespace Cvc5Backend

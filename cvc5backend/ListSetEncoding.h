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

// inds and elems, the positions and the elements of a list as sets, have
// no counterpart in cvc5: they are functions of the script from the
// sequence sort, with axioms (README.md), for each list sort they are
// applied to.
class ListSetEncoding {
public:
  enum class Function { Inds, Elems, PositionOf };

  ListSetEncoding(SortCatalog &sorts, SetEncoding &sets, SymbolTable &symbols)
      : sorts(sorts), sets(sets), symbols(symbols) {}

  const std::string &symbol(Function which, const SortFacts &list);

  void writeDeclarations(OutputBuffer &out);
  void writeAxioms(OutputBuffer &out);

private:
  struct ListSort {
    const SortFacts *list;
    std::array<std::string, 3> symbols;
  };

  SortCatalog &sorts;
  SetEncoding &sets;
  SymbolTable &symbols;
  std::unordered_map<const SMTLibAbsyn::Sort *, std::size_t> indexOf;
  std::vector<ListSort> listSorts; // in the order of first use
};

} // namespace Cvc5Backend

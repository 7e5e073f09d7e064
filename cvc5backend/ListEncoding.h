#pragma once

#include "backend/OutputBuffer.h"
#include "cvc5backend/ScriptOptions.h"
#include "cvc5backend/SortCatalog.h"
#include "cvc5backend/SymbolTable.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace Cvc5Backend {

using SMTBackend::OutputBuffer;

// Lists are cvc5's sequences: nil, cons, append and length are seq.empty,
// seq.unit with seq.++, seq.++ and seq.len. head, tail and nth are
// functions of the script, defined on first use for each list sort:
//   nth i l   = seq.nth l i, which cvc5 leaves unspecified outside
//               0 .. length-1, for each list and position apart; for a
//               list sort whose sequence sort another list sort shares,
//               a function of its own outside
//   head l    = seq.nth l 0 if l is not empty, else a constant of its own
//   tail l    = l without its first element if l is not empty, else a
//               constant of its own
// so head and tail of nil are free, and free of nth of nil.
class ListEncoding {
public:
  ListEncoding(SortCatalog &sorts, SymbolTable &symbols, OutputBuffer &prelude,
               ScriptOptions &options)
      : sorts(sorts), symbols(symbols), prelude(prelude), options(options) {}

  enum class Helper { Head, Tail, Nth };
  static constexpr std::size_t kHelpers = static_cast<std::size_t>(Helper::Nth) + 1;
  // The symbol of the helper for the list sort list, defined on first use.
  const std::string &helper(Helper which, const SortFacts &list);

  // The constants that head and tail of the empty list are in the script,
  // for each list sort with either, in the order defined; a name is empty
  // where the script has none (head or tail is never applied to a list of
  // the sort).
  struct NilValues {
    CountingPtr<SMTLibAbsyn::Sort> list;
    std::string head, tail;
  };
  const std::vector<NilValues> &nilValues() const { return nils; }

  // Notes that the script reads lists (seq.nth needs an option).
  void noteListUse() { options.stringsExp = true; }

private:
  void define(Helper which, const SortFacts &list, const std::string &name);

  SortCatalog &sorts;
  SymbolTable &symbols;
  OutputBuffer &prelude;
  ScriptOptions &options;
  std::unordered_map<const SMTLibAbsyn::Sort *, std::array<std::string, kHelpers>> helpers;
  std::vector<NilValues> nils;
  NilValues &nilsOf(const SortFacts &list);
};

} // namespace Cvc5Backend

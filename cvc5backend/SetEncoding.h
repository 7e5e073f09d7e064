#pragma once

#include "backend/OutputBuffer.h"
#include "cvc5backend/ScriptOptions.h"
#include "cvc5backend/SortCatalog.h"
#include "cvc5backend/SymbolTable.h"

#include <string>
#include <unordered_map>

namespace Cvc5Backend {

using SMTBackend::OutputBuffer;

// Sets are cvc5's finite sets, and in a logic with tuples relations
// (SortCatalog.h). An element goes into a relation as its row: a value of a
// sort that is not a tuple as the 1-tuple (tuple x), a tuple of
// non-tuples as it is, a tuple holding tuples through a function of the
// script that opens every inner tuple up into its columns.
class SetEncoding {
public:
  SetEncoding(SortCatalog &sorts, SymbolTable &symbols, OutputBuffer &prelude,
              ScriptOptions &options)
      : sorts(sorts), symbols(symbols), prelude(prelude), options(options) {}

  // What to write before an element of the sort element, so that it is a
  // member of a set over that sort: "" when it goes in as it is, else the
  // opening of an application, "(tuple" or "(flatten_...", to be closed.
  const std::string &elementOpening(const SortFacts &element);

  // The text of (set.member x s) and (set.insert x s) for element texts.
  std::string member(const SortFacts &element, const std::string &x, const std::string &set);
  std::string insert(const SortFacts &element, const std::string &x, const std::string &set);
  std::string empty(const SortFacts &set) const { return "(as set.empty " + set.text + ")"; }

  // Notes a cardinality taken of a set over element.
  void noteCard(const SortFacts &element) {
    if (element.finite)
      options.setsExt = true;
  }

private:
  std::string wrapped(const SortFacts &element, const std::string &x);
  void defineFlattening(const SortFacts &tuple, const std::string &name);

  SortCatalog &sorts;
  SymbolTable &symbols;
  OutputBuffer &prelude;
  ScriptOptions &options;
  const std::string plain;
  const std::string oneTuple = "(tuple";
  std::unordered_map<const SMTLibAbsyn::Sort *, std::string> flatteners;
};

} // namespace Cvc5Backend

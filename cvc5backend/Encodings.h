#pragma once

#include "backend/OutputBuffer.h"
#include "cvc5backend/ListEncoding.h"
#include "cvc5backend/ListSetEncoding.h"
#include "cvc5backend/MacroExpansion.h"
#include "cvc5backend/MapEncoding.h"
#include "cvc5backend/ScriptOptions.h"
#include "cvc5backend/SetEncoding.h"
#include "cvc5backend/SortCatalog.h"
#include "cvc5backend/SymbolTable.h"
#include "theories/Theory.h"
#include "theories/TheorySortCtors.h"

namespace Cvc5Backend {

// Everything the printing of one script shares: its names, the sorts, the
// encodings of the theories and the prelude where their definitions go.
struct Encodings {
  explicit Encodings(Theories::TheoryHelpers *theory)
      : ctors(theory ? theory->sortCtors() : Theories::TheorySortCtors()), sorts(ctors, symbols, prelude), sets(sorts, symbols, prelude, options),
        lists(sorts, symbols, prelude, options), maps(sorts, sets, symbols, options),
        listSets(sorts, sets, symbols) {}
  Encodings(const Encodings &) = delete;
  Encodings &operator=(const Encodings &) = delete;

  Theories::TheorySortCtors ctors;
  SymbolTable symbols;
  ScriptOptions options;
  // Sorts and definitions of the encodings, in the order of first need.
  SMTBackend::OutputBuffer prelude;
  SortCatalog sorts;
  SetEncoding sets;
  ListEncoding lists;
  MapEncoding maps;
  ListSetEncoding listSets;
  MacroExpansion macroExpansion;
};

} // namespace Cvc5Backend

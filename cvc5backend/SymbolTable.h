#pragma once

#include "absyn/MonoFunction.h"
#include "driver/StableStringMap.h"

#include <cstdint>
#include <string>

namespace Cvc5Backend {

// The names of the script. Every input name gets one SMT-LIB 2.6 symbol,
// the same each time it is met, and no two input names share one; names
// the encodings add are handed out beside them. Sorts and functions are
// separate name spaces, as they are in SMT-LIB 2.6.
//
// An input name stays as it is when it is a simple symbol that cvc5 lets a
// script declare; any other name becomes "preproc_" and its text with every
// character outside letters, digits and ~ ! $ % ^ & * _ - + = < > / made
// '_', numbered "_0", "_1", ... when that is taken.
class SymbolTable {
public:
  enum class Space { Sorts, Functions };

  SymbolTable();
  // Functions remember their symbols by the table's serial.
  SymbolTable(const SymbolTable &) = delete;
  SymbolTable &operator=(const SymbolTable &) = delete;

  const std::string &symbolOf(Space space, const std::string &inputName);
  // symbolOf for the function's name, remembered on the function.
  const std::string &functionSymbol(const SMTLibAbsyn::MonoFunction &function);
  // A symbol for something the encoding adds: base (a symbol the table
  // accepts as it is) when no name has it yet, else base_0, base_1, ...
  // Input names must all be entered before the first call, so that none
  // of them is later found taken.
  std::string freshSymbol(Space space, const std::string &base);

  // Whether inputName may stand in the script as it is written.
  static bool keepsName(const std::string &inputName);

private:
  struct Entry {
    std::string symbol; // when named: the symbol of this input name
    bool named = false;
    bool taken = false; // this text is a symbol handed out
  };
  // The first free candidate of base, base_0, base_1, ..., marked taken;
  // start is base's own entry.
  std::string takeFirstFree(StableStringMap<Entry> &names, Entry *start, const std::string &base);

  const std::uint64_t serial;
  StableStringMap<Entry> names[2];
};

} // namespace Cvc5Backend

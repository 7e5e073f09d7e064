#include "cvc5backend/SymbolTable.h"

#include "cvc5backend/ReservedSymbols.h"
#include "driver/NameTableSerial.h"

namespace Cvc5Backend {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The characters of a renamed symbol: those of a simple symbol except the
// dot, which cvc5's theory symbols use, and '@' and '?'.
std::string sanitised(const std::string &name) {
  std::string text = name;
  for (char &c : text)
    if (!isSimpleSymbolChar(c) || c == '.' || c == '@' || c == '?')
      c = '_';
  return text;
}

} // namespace

SymbolTable::SymbolTable() : serial(newNameTableSerial()) {}

bool SymbolTable::keepsName(const std::string &inputName) {
  if (inputName.empty() || isDigit(inputName.front()) || isReservedSymbol(inputName))
    return false;
  for (char c : inputName)
    if (!isSimpleSymbolChar(c))
      return false;
  return true;
}

std::string SymbolTable::takeFirstFree(StableStringMap<Entry> &table, Entry *start,
                                       const std::string &base) {
  Entry *candidate = start;
  std::string symbol = base;
  for (unsigned long counter = 0; candidate->taken; ++counter) {
    symbol = base + "_" + std::to_string(counter);
    candidate = &table.tryEmplace(symbol).first->value;
  }
  candidate->taken = true;
  return symbol;
}

const std::string &SymbolTable::symbolOf(Space space, const std::string &inputName) {
  StableStringMap<Entry> &table = names[static_cast<int>(space)];
  Entry &entry = table.tryEmplace(inputName).first->value;
  if (entry.named)
    return entry.symbol;
  // A name that another name's symbol already took is numbered on itself.
  const bool kept = keepsName(inputName);
  const std::string base = kept ? inputName : "preproc_" + sanitised(inputName);
  Entry *start = kept ? &entry : &table.tryEmplace(base).first->value;
  entry.symbol = takeFirstFree(table, start, base);
  entry.named = true;
  return entry.symbol;
}

const std::string &SymbolTable::functionSymbol(const SMTLibAbsyn::MonoFunction &function) {
  if (function.outputNameTable != serial) {
    function.outputName = &symbolOf(Space::Functions, function.name.name);
    function.outputNameTable = serial;
  }
  return *function.outputName;
}

std::string SymbolTable::freshSymbol(Space space, const std::string &base) {
  StableStringMap<Entry> &table = names[static_cast<int>(space)];
  return takeFirstFree(table, &table.tryEmplace(base).first->value, base);
}

} // namespace Cvc5Backend

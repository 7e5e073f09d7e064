#pragma once

#include "driver/StableStringMap.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Cvc5Backend {

// The symbols of the bound variables in scope. A bound variable is written
// "?" and its input name (a leading ? or $ dropped, a character that no
// simple symbol has made '_'); while a binder around it uses that symbol,
// "_1", "_2", ... is appended, so that no variable hides another one the
// body still refers to. Declared names never begin with '?' (SymbolTable).
class BoundNames {
public:
  // The symbol for a new variable of a binder, now in scope.
  std::string enter(const std::string &inputName);
  // Keeps symbol, bound around everything printed, from being given.
  void hold(const std::string &symbol) { ++inScope.tryEmplace(symbol).first->value; }
  // Ends the scope of a symbol that enter gave; scopes end innermost first.
  void leave(const std::string &symbol);

private:
  bool isInScope(const std::string &symbol) const {
    const auto *entry = inScope.find(symbol);
    return entry && entry->value > 0;
  }

  // How many binders in scope use each symbol; a symbol keeps its entry,
  // at 0, once out of scope, so that binders of the same names met again
  // cost no allocation.
  StableStringMap<unsigned> inScope;
  // Per base in scope, the suffixes handed out, innermost last, and the
  // base of each suffixed symbol. Scopes nest, so while base_k is in scope
  // so are the earlier ones, and the next free suffix lies above the last:
  // a chain of binders of one name costs no search from _1.
  std::unordered_map<std::string, std::vector<unsigned long>> suffixes;
  std::unordered_map<std::string, std::string> baseOf;
};

} // namespace Cvc5Backend

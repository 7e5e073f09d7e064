#pragma once

#include <string>
#include <unordered_map>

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
  void hold(const std::string &symbol) { ++inScope[symbol]; }
  // Ends the scope of a symbol that enter gave.
  void leave(const std::string &symbol);

private:
  std::unordered_map<std::string, unsigned> inScope;
};

} // namespace Cvc5Backend

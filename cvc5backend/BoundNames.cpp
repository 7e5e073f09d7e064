#include "cvc5backend/BoundNames.h"

#include "cvc5backend/ReservedSymbols.h"

namespace Cvc5Backend {

std::string BoundNames::enter(const std::string &inputName) {
  std::string base = "?";
  std::size_t from = !inputName.empty() && (inputName[0] == '?' || inputName[0] == '$') ? 1 : 0;
  for (std::size_t i = from; i < inputName.size(); ++i)
    base += isSimpleSymbolChar(inputName[i]) ? inputName[i] : '_';
  std::string symbol = base;
  for (unsigned long suffix = 1; inScope.count(symbol) && inScope[symbol] > 0; ++suffix)
    symbol = base + "_" + std::to_string(suffix);
  ++inScope[symbol];
  return symbol;
}

void BoundNames::leave(const std::string &symbol) {
  auto found = inScope.find(symbol);
  if (found != inScope.end() && --found->second == 0)
    inScope.erase(found);
}

} // namespace Cvc5Backend

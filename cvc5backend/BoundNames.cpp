#include "cvc5backend/BoundNames.h"

#include "cvc5backend/ReservedSymbols.h"

namespace Cvc5Backend {

std::string BoundNames::enter(const std::string &inputName) {
  std::string base = "?";
  std::size_t from = !inputName.empty() && (inputName[0] == '?' || inputName[0] == '$') ? 1 : 0;
  for (std::size_t i = from; i < inputName.size(); ++i)
    base += isSimpleSymbolChar(inputName[i]) ? inputName[i] : '_';
  if (!isInScope(base)) {
    hold(base);
    return base;
  }
  std::vector<unsigned long> &given = suffixes[base];
  for (unsigned long suffix = given.empty() ? 1 : given.back() + 1;; ++suffix) {
    std::string symbol = base + "_" + std::to_string(suffix);
    if (isInScope(symbol))
      continue;
    hold(symbol);
    given.push_back(suffix);
    baseOf.emplace(symbol, std::move(base));
    return symbol;
  }
}

void BoundNames::leave(const std::string &symbol) {
  auto *entry = inScope.find(symbol);
  if (!entry || entry->value == 0 || --entry->value > 0)
    return;
  auto suffixed = baseOf.find(symbol);
  if (suffixed == baseOf.end())
    return;
  suffixes[suffixed->second].pop_back();
  baseOf.erase(suffixed);
}

} // namespace Cvc5Backend

#include "cvc5backend/ReservedSymbols.h"

#include "smt2/ReservedWords.h"

#include <array>

namespace Cvc5Backend {

namespace {

struct SymbolChars {
  std::array<bool, 256> allowed{};
  SymbolChars() {
    for (int c = 'a'; c <= 'z'; ++c)
      allowed[c] = true;
    for (int c = 'A'; c <= 'Z'; ++c)
      allowed[c] = true;
    for (int c = '0'; c <= '9'; ++c)
      allowed[c] = true;
    for (char c : std::string_view("~!@$%^&*_-+=<>.?/"))
      allowed[static_cast<unsigned char>(c)] = true;
  }
};

} // namespace

bool isSimpleSymbolChar(char c) {
  static const SymbolChars chars;
  return chars.allowed[static_cast<unsigned char>(c)];
}

bool isReservedSymbol(std::string_view name) {
  if (name.empty() || name.front() == '@' || name.front() == '.' || name.front() == '?')
    return true;
  if (name.find('.') != std::string_view::npos)
    return true;
  // Both solvers read -1, -2x, ... as a negative number.
  if (name.size() > 1 && name.front() == '-' && name[1] >= '0' && name[1] <= '9')
    return true;
  return Smt2::isReservedWord(name);
}

} // namespace Cvc5Backend

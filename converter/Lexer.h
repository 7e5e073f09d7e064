#pragma once

#include "converter/Smt1Token.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Converter {

// Splits an SMT-LIB 1.2 text into tokens, skipping white space and ';' comments.
// Any text that is not a token raises Smt1SyntaxError with its line.
class Lexer {
public:
  explicit Lexer(std::string_view text) : text(text) {}

  Smt1Token next();
  std::uint32_t line() const { return currentLine; }

private:
  Smt1Token identifierLike(Smt1TokenKind kind, std::size_t start);
  Smt1Token numeral(std::size_t start);
  Smt1Token arithSymbol(std::size_t start);
  Smt1Token bracketed(Smt1TokenKind kind, char close, std::size_t start);
  void requireDelimiterAfter(std::size_t start);
  [[noreturn]] void invalidToken(std::size_t start);

  std::string_view text;
  std::size_t position = 0;
  std::uint32_t currentLine = 1;
};

} // namespace Converter

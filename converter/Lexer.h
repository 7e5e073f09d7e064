#pragma once

#include "converter/Token.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Converter {

// Splits an SMT-LIB 1.2 text into tokens, skipping white space and ';' comments.
// Any text that is not a token raises SyntaxError with its line.
class Lexer {
public:
  explicit Lexer(std::string_view text) : text_(text) {}

  Token next();
  std::uint32_t line() const { return line_; }

private:
  Token identifierLike(TokenKind kind, std::size_t start);
  Token numeral(std::size_t start);
  Token arithSymbol(std::size_t start);
  Token bracketed(TokenKind kind, char close, std::size_t start);
  void requireDelimiterAfter(std::size_t start);
  [[noreturn]] void invalidToken(std::size_t start);

  std::string_view text_;
  std::size_t pos_ = 0;
  std::uint32_t line_ = 1;
};

} // namespace Converter

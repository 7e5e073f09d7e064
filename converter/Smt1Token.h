#pragma once

#include <cstdint>
#include <string_view>

namespace Converter {

// The tokens of SMT-LIB 1.2 text as the converter reads it.
enum class Smt1TokenKind : std::uint8_t {
  LeftParen,
  RightParen,
  Identifier,      // a letter, then letters, digits, '.', '\'' and '_'
  ArithSymbol,     // a run of = < > & @ # + - * / % | ~
  TermVariable,    // ?identifier
  FormulaVariable, // $identifier
  Numeral,         // digits, no sign
  Attribute,       // :identifier
  UserValue,       // { ... } with \{ and \} inside
  String,          // " ... " with \" inside
  End,
};

struct Smt1Token {
  Smt1TokenKind kind;
  std::uint32_t line;
  std::string_view text; // the token as written, sigils and brackets included
};

} // namespace Converter

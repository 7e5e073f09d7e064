#pragma once

#include "parser/SourcePosition.h"

#include <string>

// The kinds of token the scanner delivers to the parser.
enum class TokenKind : unsigned char {
  EndOfInput,
  Error, // a character that starts no token
  OpenParen,
  CloseParen,
  // reserved attribute names
  Logic,
  Family,
  Assumption,
  Formula,
  StatusKeyword,
  ExtraSorts,
  ExtraFuns,
  Notes,
  // reserved meta-constant names
  BinaryMeta,
  HexadecimalMeta,
  NumeralMeta,
  RationalMeta,
  StringMeta,
  // reserved words
  Annot,
  As,
  BenchmarkWord,
  Exists,
  Forall,
  Ind,
  Let,
  Sat,
  Unknown,
  Unsat,
  // classes that carry text
  Numeral,
  Rational,
  Hexadecimal,
  Binary,
  Symbol,
  Keyword,
  String,
};

// A reserved attribute name or any other keyword: what starts an attribute.
inline bool isAttributeName(TokenKind kind) {
  switch (kind) {
  case TokenKind::Logic:
  case TokenKind::Family:
  case TokenKind::Assumption:
  case TokenKind::Formula:
  case TokenKind::StatusKeyword:
  case TokenKind::ExtraSorts:
  case TokenKind::ExtraFuns:
  case TokenKind::Notes:
  case TokenKind::Keyword:
    return true;
  default:
    return false;
  }
}

struct Token {
  TokenKind kind = TokenKind::EndOfInput;
  // The matched characters; for a String the decoded content; for an Error
  // the one byte. Reserved words and attribute names have none.
  std::string text;
  // Where the token starts (a string literal at its opening quote, the end
  // of input after the last byte).
  SourcePosition position;
};

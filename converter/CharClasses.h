#pragma once

namespace Converter {

// The character classes of SMT-LIB 1.2 tokens, independent of the locale.

inline bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

inline bool isIdentifierChar(char c) {
  return isLetter(c) || isDigit(c) || c == '.' || c == '\'' || c == '_';
}

inline bool isArithChar(char c) {
  switch (c) {
  case '=':
  case '<':
  case '>':
  case '&':
  case '@':
  case '#':
  case '+':
  case '-':
  case '*':
  case '/':
  case '%':
  case '|':
  case '~':
    return true;
  default:
    return false;
  }
}

inline bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// What may directly follow a word-like token: anything that cannot continue it.
inline bool isDelimiter(char c) {
  return isSpace(c) || c == '(' || c == ')' || c == ';' || c == '{' || c == '"';
}

} // namespace Converter

#include "converter/Lexer.h"

#include "converter/CharClasses.h"
#include "converter/Quote.h"
#include "converter/Smt1SyntaxError.h"

#include <string>

namespace Converter {

Smt1Token Lexer::next() {
  for (;;) {
    if (position == text.size())
      return {Smt1TokenKind::End, currentLine, {}};
    char c = text[position];
    if (c == '\n') {
      ++currentLine;
      ++position;
    } else if (isSpace(c)) {
      ++position;
    } else if (c == ';') {
      std::size_t end = text.find('\n', position);
      position = end == std::string_view::npos ? text.size() : end;
    } else {
      break;
    }
  }
  std::size_t start = position;
  char c = text[position];
  if (c == '(' || c == ')') {
    ++position;
    return {c == '(' ? Smt1TokenKind::LeftParen : Smt1TokenKind::RightParen, currentLine,
            text.substr(start, 1)};
  }
  if (isLetter(c))
    return identifierLike(Smt1TokenKind::Identifier, start);
  if (isDigit(c))
    return numeral(start);
  if (isArithChar(c))
    return arithSymbol(start);
  if (c == '?' || c == '$' || c == ':') {
    Smt1TokenKind kind = c == '?'   ? Smt1TokenKind::TermVariable
                         : c == '$' ? Smt1TokenKind::FormulaVariable
                                    : Smt1TokenKind::Attribute;
    if (position + 1 == text.size() || !isLetter(text[position + 1]))
      invalidToken(start);
    ++position;
    return identifierLike(kind, start);
  }
  if (c == '{')
    return bracketed(Smt1TokenKind::UserValue, '}', start);
  if (c == '"')
    return bracketed(Smt1TokenKind::String, '"', start);
  throw Smt1SyntaxError(currentLine, "unexpected character " + quoteChar(c));
}

// letter (letter | digit | '.' | '\'' | '_')*, after an optional sigil
Smt1Token Lexer::identifierLike(Smt1TokenKind kind, std::size_t start) {
  while (position < text.size() && isIdentifierChar(text[position]))
    ++position;
  requireDelimiterAfter(start);
  return {kind, currentLine, text.substr(start, position - start)};
}

// digit+
Smt1Token Lexer::numeral(std::size_t start) {
  while (position < text.size() && isDigit(text[position]))
    ++position;
  requireDelimiterAfter(start);
  return {Smt1TokenKind::Numeral, currentLine, text.substr(start, position - start)};
}

// (= | < | > | & | @ | # | + | - | * | / | % | '|' | ~)+
Smt1Token Lexer::arithSymbol(std::size_t start) {
  while (position < text.size() && isArithChar(text[position]))
    ++position;
  requireDelimiterAfter(start);
  return {Smt1TokenKind::ArithSymbol, currentLine, text.substr(start, position - start)};
}

// '{' (any char | '\' any char)* '}' and '"' (any char | '\' any char)* '"'; may span lines.
Smt1Token Lexer::bracketed(Smt1TokenKind kind, char close, std::size_t start) {
  std::uint32_t startLine = currentLine;
  ++position;
  while (position < text.size()) {
    char c = text[position++];
    if (c == close)
      return {kind, startLine, text.substr(start, position - start)};
    if (c == '\\' && position < text.size())
      c = text[position++];
    if (c == '\n')
      ++currentLine;
  }
  throw Smt1SyntaxError(startLine, kind == Smt1TokenKind::UserValue
                                       ? "user value '{' is never closed"
                                       : "string '\"' is never closed");
}

void Lexer::requireDelimiterAfter(std::size_t start) {
  if (position < text.size() && !isDelimiter(text[position]))
    invalidToken(start);
}

void Lexer::invalidToken(std::size_t start) {
  std::size_t end = start;
  while (end < text.size() && !isDelimiter(text[end]))
    ++end;
  throw Smt1SyntaxError(currentLine, "invalid token " + quoteText(text.substr(start, end - start)));
}

} // namespace Converter

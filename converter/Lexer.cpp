#include "converter/Lexer.h"

#include "converter/CharClasses.h"
#include "converter/Quote.h"
#include "converter/SyntaxError.h"

#include <string>

namespace Converter {

Token Lexer::next() {
  for (;;) {
    if (pos_ == text_.size())
      return {TokenKind::End, line_, {}};
    char c = text_[pos_];
    if (c == '\n') {
      ++line_;
      ++pos_;
    } else if (isSpace(c)) {
      ++pos_;
    } else if (c == ';') {
      std::size_t end = text_.find('\n', pos_);
      pos_ = end == std::string_view::npos ? text_.size() : end;
    } else {
      break;
    }
  }
  std::size_t start = pos_;
  char c = text_[pos_];
  if (c == '(' || c == ')') {
    ++pos_;
    return {c == '(' ? TokenKind::LeftParen : TokenKind::RightParen, line_, text_.substr(start, 1)};
  }
  if (isLetter(c))
    return identifierLike(TokenKind::Identifier, start);
  if (isDigit(c))
    return numeral(start);
  if (isArithChar(c))
    return arithSymbol(start);
  if (c == '?' || c == '$' || c == ':') {
    TokenKind kind = c == '?'   ? TokenKind::TermVariable
                     : c == '$' ? TokenKind::FormulaVariable
                                : TokenKind::Attribute;
    if (pos_ + 1 == text_.size() || !isLetter(text_[pos_ + 1]))
      invalidToken(start);
    ++pos_;
    return identifierLike(kind, start);
  }
  if (c == '{')
    return bracketed(TokenKind::UserValue, '}', start);
  if (c == '"')
    return bracketed(TokenKind::String, '"', start);
  throw SyntaxError(line_, "unexpected character " + quoteChar(c));
}

// letter (letter | digit | '.' | '\'' | '_')*, after an optional sigil
Token Lexer::identifierLike(TokenKind kind, std::size_t start) {
  while (pos_ < text_.size() && isIdentifierChar(text_[pos_]))
    ++pos_;
  requireDelimiterAfter(start);
  return {kind, line_, text_.substr(start, pos_ - start)};
}

// digit+
Token Lexer::numeral(std::size_t start) {
  while (pos_ < text_.size() && isDigit(text_[pos_]))
    ++pos_;
  requireDelimiterAfter(start);
  return {TokenKind::Numeral, line_, text_.substr(start, pos_ - start)};
}

// (= | < | > | & | @ | # | + | - | * | / | % | '|' | ~)+
Token Lexer::arithSymbol(std::size_t start) {
  while (pos_ < text_.size() && isArithChar(text_[pos_]))
    ++pos_;
  requireDelimiterAfter(start);
  return {TokenKind::ArithSymbol, line_, text_.substr(start, pos_ - start)};
}

// '{' (any char | '\' any char)* '}' and '"' (any char | '\' any char)* '"'; may span lines.
Token Lexer::bracketed(TokenKind kind, char close, std::size_t start) {
  std::uint32_t startLine = line_;
  ++pos_;
  while (pos_ < text_.size()) {
    char c = text_[pos_++];
    if (c == close)
      return {kind, startLine, text_.substr(start, pos_ - start)};
    if (c == '\\' && pos_ < text_.size())
      c = text_[pos_++];
    if (c == '\n')
      ++line_;
  }
  throw SyntaxError(startLine, kind == TokenKind::UserValue ? "user value '{' is never closed"
                                                            : "string '\"' is never closed");
}

void Lexer::requireDelimiterAfter(std::size_t start) {
  if (pos_ < text_.size() && !isDelimiter(text_[pos_]))
    invalidToken(start);
}

void Lexer::invalidToken(std::size_t start) {
  std::size_t end = start;
  while (end < text_.size() && !isDelimiter(text_[end]))
    ++end;
  throw SyntaxError(line_, "invalid token " + quoteText(text_.substr(start, end - start)));
}

} // namespace Converter

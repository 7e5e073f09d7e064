#include "parser/SyntaxErrorDetail.h"

#include <cstdio>

namespace {

// Longer token texts are cut: a line of a message, not the input again.
constexpr std::size_t kShownTextLength = 40;

// The spelling of a token that carries no text.
const char *spellingOf(TokenKind kind) {
  switch (kind) {
  case TokenKind::OpenParen:
    return "(";
  case TokenKind::CloseParen:
    return ")";
  case TokenKind::Logic:
    return ":logic";
  case TokenKind::Family:
    return ":family";
  case TokenKind::Assumption:
    return ":assumption";
  case TokenKind::Formula:
    return ":formula";
  case TokenKind::StatusKeyword:
    return ":status";
  case TokenKind::ExtraSorts:
    return ":extrasorts";
  case TokenKind::ExtraFuns:
    return ":extrafuns";
  case TokenKind::Notes:
    return ":notes";
  case TokenKind::BinaryMeta:
    return "BINARY";
  case TokenKind::HexadecimalMeta:
    return "HEXADECIMAL";
  case TokenKind::NumeralMeta:
    return "NUMERAL";
  case TokenKind::RationalMeta:
    return "RATIONAL";
  case TokenKind::StringMeta:
    return "STRING";
  case TokenKind::Annot:
    return "annot";
  case TokenKind::As:
    return "as";
  case TokenKind::BenchmarkWord:
    return "benchmark";
  case TokenKind::Exists:
    return "exists";
  case TokenKind::Forall:
    return "forall";
  case TokenKind::Ind:
    return "ind";
  case TokenKind::Let:
    return "let";
  case TokenKind::Sat:
    return "sat";
  case TokenKind::Unknown:
    return "unknown";
  case TokenKind::Unsat:
    return "unsat";
  default:
    return "";
  }
}

std::string shown(const std::string &text) {
  if (text.size() <= kShownTextLength)
    return text;
  return text.substr(0, kShownTextLength) + "...";
}

// A byte that starts no token; only printable ones are shown as they are,
// so that a binary input cannot garble the terminal.
std::string describeStrayByte(unsigned char byte) {
  if (byte >= 0x21 && byte <= 0x7e)
    return std::string("'") + static_cast<char>(byte) + "', a character that starts no token";
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "'\\x%02x'", byte);
  if (byte >= 0x80)
    return std::string(escaped) +
           ", a byte outside ASCII (names are ASCII; other characters may appear only in "
           "string literals and comments)";
  if (byte == '\v')
    return std::string(escaped) + ", a vertical tab (not white space here)";
  return std::string(escaped) + ", a control character (is the input a text file?)";
}

} // namespace

std::string describeToken(const Token &token) {
  switch (token.kind) {
  case TokenKind::EndOfInput:
    return "end of input";
  case TokenKind::Error:
    return describeStrayByte(token.text.empty() ? 0 : static_cast<unsigned char>(token.text[0]));
  case TokenKind::String:
    return "a string literal";
  case TokenKind::Numeral:
  case TokenKind::Rational:
  case TokenKind::Hexadecimal:
  case TokenKind::Binary:
  case TokenKind::Symbol:
    return "'" + shown(token.text) + "'";
  default:
    break;
  }
  std::string text = token.kind == TokenKind::Keyword ? shown(token.text) : spellingOf(token.kind);
  if (isAttributeName(token.kind))
    return "the keyword " + text;
  return "'" + text + "'";
}

std::string expectedTokenText(TokenKind kind) {
  switch (kind) {
  case TokenKind::Symbol:
    return "a symbol";
  case TokenKind::Numeral:
    return "a numeral";
  case TokenKind::String:
    return "a string literal";
  case TokenKind::Keyword:
    return "a keyword";
  default:
    return std::string("'") + spellingOf(kind) + "'";
  }
}

std::string syntaxErrorDetail(const Token &found, const std::string &expected,
                              const std::string &hint, const SourcePosition *unclosedString) {
  std::string detail = "  at " + found.position.text() + ": found " + describeToken(found);
  if (found.kind == TokenKind::EndOfInput && unclosedString) {
    detail += ": the string literal at " + unclosedString->text() + " is not closed";
  } else {
    if (!expected.empty())
      detail += ", expected " + expected;
    // Only an empty input ends where it begins.
    if (found.kind == TokenKind::EndOfInput && found.position.line == 1 &&
        found.position.column == 1)
      detail += ": the input is empty";
  }
  detail += '\n';
  if (!hint.empty())
    detail += "  hint: " + hint + '\n';
  return detail;
}

std::string nestingLimitDetail(const SourcePosition &position, std::size_t limit) {
  return "  at " + position.text() + ": nested too deeply (the parser's stack holds " +
         std::to_string(limit) + " entries)\n";
}

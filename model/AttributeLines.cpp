#include "model/AttributeLines.h"

#include "parser/Scanner.h"

namespace Models {

AttributeLines attributeLines(std::FILE *input) {
  AttributeLines lines;
  startScanner(input);
  Token token;
  std::size_t depth = 0;
  for (nextToken(token); token.kind != TokenKind::EndOfInput; nextToken(token)) {
    if (token.kind == TokenKind::OpenParen) {
      ++depth;
    } else if (token.kind == TokenKind::CloseParen) {
      if (depth > 0)
        --depth;
    } else if (depth == 1 && token.kind == TokenKind::Assumption) {
      lines.assumptions.push_back(token.position.line);
    } else if (depth == 1 && token.kind == TokenKind::Formula && lines.formula == 0) {
      lines.formula = token.position.line;
    }
  }
  return lines;
}

} // namespace Models

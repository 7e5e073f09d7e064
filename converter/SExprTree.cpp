#include "converter/SExprTree.h"

#include "converter/Lexer.h"
#include "converter/Quote.h"
#include "converter/SyntaxError.h"

#include <limits>
#include <string>

namespace Converter {

SExprTree::SExprTree(std::string_view text) : text_(text) {
  // A token and its separator take three characters or more; reserving for that spares
  // the copying that growing by doubling would do. Pages never touched cost nothing.
  nodes_.reserve(text.size() / 3 + 16);
  childIds_.reserve(text.size() / 3 + 16);
}

NodeId SExprTree::addAtom(const Token &token) {
  auto offset = static_cast<std::uint32_t>(token.text.data() - text_.data());
  nodes_.push_back({token.kind, token.line, offset, static_cast<std::uint32_t>(token.text.size())});
  return static_cast<NodeId>(nodes_.size() - 1);
}

NodeId SExprTree::addList(std::uint32_t line, const NodeId *children, std::uint32_t count) {
  auto first = static_cast<std::uint32_t>(childIds_.size());
  childIds_.insert(childIds_.end(), children, children + count);
  nodes_.push_back({TokenKind::LeftParen, line, first, count});
  return static_cast<NodeId>(nodes_.size() - 1);
}

namespace {

struct OpenList {
  std::uint32_t line;
  std::size_t firstPending; // where its children start in the pending stack
};

std::string describe(const Token &token) {
  if (token.kind == TokenKind::End)
    return "end of input";
  return quoteText(token.text);
}

} // namespace

NodeId parseTopLevelList(std::string_view text, SExprTree &tree) {
  if (text.size() >= std::numeric_limits<std::uint32_t>::max())
    throw SyntaxError(1, "input too large");
  Lexer lexer(text);
  Token first = lexer.next();
  if (first.kind != TokenKind::LeftParen)
    throw SyntaxError(first.line, "expected '(benchmark', found " + describe(first));

  // States: inside the lists on `open` (innermost last), whose children read so far are
  // the tail of `pending` from that list's firstPending on.
  std::vector<OpenList> open{{first.line, 0}};
  std::vector<NodeId> pending;
  for (;;) {
    Token token = lexer.next();
    switch (token.kind) {
    case TokenKind::LeftParen:
      open.push_back({token.line, pending.size()});
      break;
    case TokenKind::RightParen: {
      OpenList list = open.back();
      open.pop_back();
      auto count = static_cast<std::uint32_t>(pending.size() - list.firstPending);
      NodeId id = tree.addList(list.line, pending.data() + list.firstPending, count);
      pending.resize(list.firstPending);
      if (open.empty()) {
        Token after = lexer.next();
        if (after.kind != TokenKind::End)
          throw SyntaxError(after.line, "unexpected " + describe(after) + " after the benchmark");
        return id;
      }
      pending.push_back(id);
      break;
    }
    case TokenKind::End:
      throw SyntaxError(token.line, "unexpected end of input: the '(' on line " +
                                        std::to_string(open.back().line) + " is not closed");
    default:
      pending.push_back(tree.addAtom(token));
      break;
    }
  }
}

} // namespace Converter

#include "converter/SExprTree.h"

#include "converter/Lexer.h"
#include "converter/Quote.h"
#include "converter/Smt1SyntaxError.h"

#include <limits>
#include <string>

namespace Converter {

SExprTree::SExprTree(std::string_view text) : source(text) {
  // A token and its separator take three characters or more; reserving for that spares
  // the copying that growing by doubling would do. Pages never touched cost nothing.
  nodes.reserve(text.size() / 3 + 16);
  childIds.reserve(text.size() / 3 + 16);
}

NodeId SExprTree::addAtom(const Smt1Token &token) {
  auto offset = static_cast<std::uint32_t>(token.text.data() - source.data());
  nodes.push_back({token.kind, token.line, offset, static_cast<std::uint32_t>(token.text.size())});
  return static_cast<NodeId>(nodes.size() - 1);
}

NodeId SExprTree::addList(std::uint32_t line, const NodeId *children, std::uint32_t count) {
  auto first = static_cast<std::uint32_t>(childIds.size());
  childIds.insert(childIds.end(), children, children + count);
  nodes.push_back({Smt1TokenKind::LeftParen, line, first, count});
  return static_cast<NodeId>(nodes.size() - 1);
}

namespace {

struct OpenList {
  std::uint32_t line;
  std::size_t firstPending; // where its children start in the pending stack
};

std::string describe(const Smt1Token &token) {
  if (token.kind == Smt1TokenKind::End)
    return "end of input";
  return quoteText(token.text);
}

} // namespace

NodeId parseTopLevelList(std::string_view text, SExprTree &tree) {
  if (text.size() >= std::numeric_limits<std::uint32_t>::max())
    throw Smt1SyntaxError(1, "input too large");
  Lexer lexer(text);
  Smt1Token first = lexer.next();
  if (first.kind != Smt1TokenKind::LeftParen)
    throw Smt1SyntaxError(first.line, "expected '(benchmark', found " + describe(first));

  // States: inside the lists on `open` (innermost last), whose children read so far are
  // the tail of `pending` from that list's firstPending on.
  std::vector<OpenList> open{{first.line, 0}};
  std::vector<NodeId> pending;
  for (;;) {
    Smt1Token token = lexer.next();
    switch (token.kind) {
    case Smt1TokenKind::LeftParen:
      open.push_back({token.line, pending.size()});
      break;
    case Smt1TokenKind::RightParen: {
      OpenList list = open.back();
      open.pop_back();
      auto count = static_cast<std::uint32_t>(pending.size() - list.firstPending);
      NodeId id = tree.addList(list.line, pending.data() + list.firstPending, count);
      pending.resize(list.firstPending);
      if (open.empty()) {
        Smt1Token after = lexer.next();
        if (after.kind != Smt1TokenKind::End)
          throw Smt1SyntaxError(after.line,
                                "unexpected " + describe(after) + " after the benchmark");
        return id;
      }
      pending.push_back(id);
      break;
    }
    case Smt1TokenKind::End:
      throw Smt1SyntaxError(token.line, "unexpected end of input: the '(' on line " +
                                            std::to_string(open.back().line) + " is not closed");
    default:
      pending.push_back(tree.addAtom(token));
      break;
    }
  }
}

} // namespace Converter

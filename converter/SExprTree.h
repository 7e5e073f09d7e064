#pragma once

#include "converter/Token.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Converter {

using NodeId = std::uint32_t;

// The benchmark as a tree of parenthesised lists and tokens, stored flat: the children
// of a list are a contiguous run of childIds, so a list gives random access to them.
// Nothing here knows SMT-LIB beyond its tokens; the writers give the tree its meaning.
class SExprTree {
public:
  struct Node {
    TokenKind kind; // LeftParen for a list
    std::uint32_t line;
    std::uint32_t begin; // atom: offset of its text; list: index of its first child in childIds
    std::uint32_t size;  // atom: length of its text; list: number of children
  };

  explicit SExprTree(std::string_view text);

  bool isList(NodeId id) const { return nodes_[id].kind == TokenKind::LeftParen; }
  TokenKind kind(NodeId id) const { return nodes_[id].kind; }
  std::uint32_t line(NodeId id) const { return nodes_[id].line; }
  std::string_view text(NodeId id) const { return text_.substr(nodes_[id].begin, nodes_[id].size); }
  std::uint32_t childCount(NodeId id) const { return nodes_[id].size; }
  NodeId child(NodeId id, std::uint32_t i) const { return childIds_[nodes_[id].begin + i]; }

  // Used while parsing.
  NodeId addAtom(const Token &token);
  NodeId addList(std::uint32_t line, const NodeId *children, std::uint32_t count);

private:
  std::string_view text_;
  std::vector<Node> nodes_;
  std::vector<NodeId> childIds_;
};

// Reads the one top-level list of the text. Raises SyntaxError for a lexical error, an
// unbalanced parenthesis, a text that does not start with '(' or anything after the list.
// Returns the id of that list. Works with an explicit stack: any depth is fine.
NodeId parseTopLevelList(std::string_view text, SExprTree &tree);

} // namespace Converter

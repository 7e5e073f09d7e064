#pragma once

#include "converter/Smt1Token.h"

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
    Smt1TokenKind kind; // LeftParen for a list
    std::uint32_t line;
    std::uint32_t begin; // atom: offset of its text; list: index of its first child in childIds
    std::uint32_t size;  // atom: length of its text; list: number of children
  };

  explicit SExprTree(std::string_view text);

  bool isList(NodeId id) const { return nodes[id].kind == Smt1TokenKind::LeftParen; }
  Smt1TokenKind kind(NodeId id) const { return nodes[id].kind; }
  std::uint32_t line(NodeId id) const { return nodes[id].line; }
  std::string_view text(NodeId id) const { return source.substr(nodes[id].begin, nodes[id].size); }
  std::uint32_t childCount(NodeId id) const { return nodes[id].size; }
  NodeId child(NodeId id, std::uint32_t i) const { return childIds[nodes[id].begin + i]; }

  // Used while parsing.
  NodeId addAtom(const Smt1Token &token);
  NodeId addList(std::uint32_t line, const NodeId *children, std::uint32_t count);

private:
  std::string_view source;
  std::vector<Node> nodes;
  std::vector<NodeId> childIds;
};

// Reads the one top-level list of the text. Raises Smt1SyntaxError for a lexical error, an
// unbalanced parenthesis, a text that does not start with '(' or anything after the list.
// Returns the id of that list. Works with an explicit stack: any depth is fine.
NodeId parseTopLevelList(std::string_view text, SExprTree &tree);

} // namespace Converter

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Cvc5Model {

// What the reader of a solver's output did not understand; the message says what, and no
// value is made up in its place.
class ModelReadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// S-expressions read from a solver's output, held in one arena: a node is an atom (a
// symbol, a numeral, a keyword, a string) or a list of nodes. Children are indices into the
// arena, so that neither reading nor freeing recurses over the depth of a term.
class SExprArena {
public:
  using Id = std::uint32_t;
  enum class Kind { Symbol, Numeral, String, List };

  struct Node {
    Kind kind = Kind::List;
    std::string text;         // the atom as written; a quoted symbol without its bars
    std::vector<Id> children; // a list's items
  };

  const Node &operator[](Id id) const { return nodes[id]; }
  std::size_t size() const { return nodes.size(); }

  bool isSymbol(Id id, std::string_view text) const {
    return nodes[id].kind == Kind::Symbol && nodes[id].text == text;
  }
  bool isList(Id id) const { return nodes[id].kind == Kind::List; }
  // The head symbol of a list, or empty.
  std::string_view head(Id id) const;

  // Reads the S-expressions of text in order (top-level atoms too), skipping comments; the
  // comment lines are handed to onComment without their ';'. Throws ModelReadError on an
  // unbalanced parenthesis or an unfinished literal.
  template <typename OnComment> std::vector<Id> readAll(std::string_view text, OnComment onComment);

  // The node as one line of text, canonically spaced: two nodes print alike exactly when
  // they are the same term.
  std::string print(Id id) const;

  // A new atom or list node (for tests and for terms built by the reader).
  Id atom(Kind kind, std::string text);
  Id list(std::vector<Id> children);

private:
  std::vector<Id> readTokens(std::string_view text, std::vector<std::string> &comments);
  std::vector<Node> nodes;
};

template <typename OnComment>
std::vector<SExprArena::Id> SExprArena::readAll(std::string_view text, OnComment onComment) {
  std::vector<std::string> comments;
  std::vector<Id> tops = readTokens(text, comments);
  for (const std::string &comment : comments)
    onComment(comment);
  return tops;
}

} // namespace Cvc5Model

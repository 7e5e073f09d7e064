#include "cvc5model/SExpr.h"

#include <cctype>

namespace Cvc5Model {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDelimiter(char c) {
  return isSpace(c) || c == '(' || c == ')' || c == ';' || c == '"' || c == '|';
}

bool allDigits(std::string_view text) {
  if (text.empty())
    return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
  return true;
}

bool needsBars(std::string_view symbol) {
  if (symbol.empty() || allDigits(symbol))
    return true;
  if (symbol.starts_with("@("))
    return false;
  for (char c : symbol)
    if (isDelimiter(c))
      return true;
  return false;
}

} // namespace

std::string_view SExprArena::head(Id id) const {
  const Node &node = nodes[id];
  if (node.kind != Kind::List || node.children.empty())
    return {};
  const Node &first = nodes[node.children.front()];
  return first.kind == Kind::Symbol ? std::string_view(first.text) : std::string_view();
}

SExprArena::Id SExprArena::atom(Kind kind, std::string text) {
  nodes.push_back(Node{kind, std::move(text), {}});
  return static_cast<Id>(nodes.size() - 1);
}

SExprArena::Id SExprArena::list(std::vector<Id> children) {
  nodes.push_back(Node{Kind::List, std::string(), std::move(children)});
  return static_cast<Id>(nodes.size() - 1);
}

// Tokens: '(' and ')'; ';' to the end of the line (a comment); "..." with "" for a quote
// inside (a string); |...| (a quoted symbol); @ and a parenthesised sort and a run of
// characters (an abstract value of an applied sort); any other run of characters up to a
// delimiter (a numeral when all digits, else a symbol). Open lists wait on a stack of their items.
std::vector<SExprArena::Id> SExprArena::readTokens(std::string_view text,
                                                   std::vector<std::string> &comments) {
  std::vector<std::vector<Id>> open(1);
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (isSpace(c)) {
      ++i;
      continue;
    }
    if (c == ';') {
      std::size_t end = text.find('\n', i);
      if (end == std::string_view::npos)
        end = text.size();
      comments.emplace_back(text.substr(i + 1, end - i - 1));
      i = end;
      continue;
    }
    if (c == '(') {
      open.emplace_back();
      ++i;
      continue;
    }
    if (c == ')') {
      if (open.size() < 2)
        throw ModelReadError("a ')' that closes nothing");
      Id done = list(std::move(open.back()));
      open.pop_back();
      open.back().push_back(done);
      ++i;
      continue;
    }
    if (c == '"') {
      std::string literal;
      std::size_t j = i + 1;
      for (;;) {
        if (j >= text.size())
          throw ModelReadError("a string literal that does not end");
        if (text[j] == '"') {
          if (j + 1 < text.size() && text[j + 1] == '"') {
            literal += '"';
            j += 2;
            continue;
          }
          break;
        }
        literal += text[j++];
      }
      open.back().push_back(atom(Kind::String, std::move(literal)));
      i = j + 1;
      continue;
    }
    if (c == '|') {
      std::size_t end = text.find('|', i + 1);
      if (end == std::string_view::npos)
        throw ModelReadError("a quoted symbol that does not end");
      open.back().push_back(atom(Kind::Symbol, std::string(text.substr(i + 1, end - i - 1))));
      i = end + 1;
      continue;
    }
    std::size_t j = i;
    // cvc5 names the elements of an applied sort constructor after the sort, parentheses
    // and all: @(Pair Elem Int)_0 is one abstract value.
    if (c == '@' && i + 1 < text.size() && text[i + 1] == '(') {
      int depth = 0;
      for (j = i + 1; j < text.size(); ++j) {
        depth += text[j] == '(' ? 1 : text[j] == ')' ? -1 : 0;
        if (depth == 0)
          break;
      }
      if (j == text.size())
        throw ModelReadError("an abstract value that does not end");
      ++j;
    }
    while (j < text.size() && !isDelimiter(text[j]))
      ++j;
    std::string_view word = text.substr(i, j - i);
    open.back().push_back(atom(allDigits(word) ? Kind::Numeral : Kind::Symbol, std::string(word)));
    i = j;
  }
  if (open.size() != 1)
    throw ModelReadError("the output ends inside a parenthesis");
  return std::move(open.front());
}

// Prints with an explicit stack of (node, next child) frames.
std::string SExprArena::print(Id id) const {
  std::string out;
  struct Frame {
    Id node;
    std::size_t next;
  };
  std::vector<Frame> stack{{id, 0}};
  while (!stack.empty()) {
    Frame &frame = stack.back();
    const Node &node = nodes[frame.node];
    if (node.kind != Kind::List) {
      if (node.kind == Kind::String) {
        out += '"';
        for (char c : node.text)
          out += c == '"' ? std::string("\"\"") : std::string(1, c);
        out += '"';
      } else if (node.kind == Kind::Symbol && needsBars(node.text)) {
        // |a b| and |a| are symbols, and |a| is a: only a symbol that cannot stand bare
        // keeps its bars, so that one symbol prints one way.
        out += '|' + node.text + '|';
      } else {
        out += node.text;
      }
      stack.pop_back();
      continue;
    }
    if (frame.next == 0)
      out += '(';
    if (frame.next == node.children.size()) {
      out += ')';
      stack.pop_back();
      continue;
    }
    if (frame.next > 0)
      out += ' ';
    Id child = node.children[frame.next++];
    stack.push_back({child, 0});
  }
  return out;
}

} // namespace Cvc5Model

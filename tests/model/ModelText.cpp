#include "ModelText.h"

#include <cctype>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace ModelText {

using Models::Value;

namespace {

// An s-expression: an atom, or a list of them.
struct Node {
  std::string atom;
  std::vector<Node> items;
  bool isList = false;
};

Node parse(const std::string &text) {
  std::vector<Node> open(1);
  open[0].isList = true;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '(') {
      open.emplace_back();
      open.back().isList = true;
      ++i;
    } else if (c == ')') {
      if (open.size() < 2)
        throw std::runtime_error("unbalanced )");
      Node done = std::move(open.back());
      open.pop_back();
      open.back().items.push_back(std::move(done));
      ++i;
    } else {
      // A quoted name |...| runs to its closing bar, spaces included.
      std::size_t start = i;
      if (c == '|') {
        std::size_t close = text.find('|', i + 1);
        i = close == std::string::npos ? text.size() : close + 1;
      }
      while (i < text.size() && text[i] != '(' && text[i] != ')' &&
             !std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
      Node atom;
      atom.atom = text.substr(start, i - start);
      open.back().items.push_back(std::move(atom));
    }
  }
  if (open.size() != 1 || open[0].items.size() != 1)
    throw std::runtime_error("not one expression: " + text);
  return std::move(open[0].items[0]);
}

// The sort key: the sort's text with single spaces, as Sort::toString
// writes it.
std::string sortText(const Node &sort) {
  // Work list of pending pieces: a node to print or a literal text.
  struct Piece {
    const Node *node;
    const char *text;
  };
  std::string out;
  std::vector<Piece> pending{{&sort, nullptr}};
  while (!pending.empty()) {
    Piece piece = pending.back();
    pending.pop_back();
    if (!piece.node) {
      out += piece.text;
    } else if (!piece.node->isList) {
      out += piece.node->atom;
    } else {
      out += '(';
      pending.push_back({nullptr, ")"});
      for (std::size_t i = piece.node->items.size(); i-- > 0;) {
        pending.push_back({&piece.node->items[i], nullptr});
        if (i > 0)
          pending.push_back({nullptr, " "});
      }
    }
  }
  return out;
}

// The value nodes a value is built from: the items after the kind, a
// map's keys and values in turn; none for an atom or an element.
std::vector<const Node *> parts(const Node &node) {
  std::vector<const Node *> out;
  if (!node.isList || node.items.empty() || node.items[0].isList)
    return out;
  const std::string &kind = node.items[0].atom;
  if (kind == "elem")
    return out;
  for (std::size_t i = 1; i < node.items.size(); ++i) {
    if (kind != "map") {
      out.push_back(&node.items[i]);
      continue;
    }
    const Node &pair = node.items[i];
    if (pair.items.size() != 2)
      throw std::runtime_error("a map entry is (key value)");
    out.push_back(&pair.items[0]);
    out.push_back(&pair.items[1]);
  }
  return out;
}

// The value of node from the values of its parts, in order.
Value build(const Node &node, std::vector<Value> values) {
  if (!node.isList) {
    if (node.atom == "true" || node.atom == "false")
      return Value::boolean(node.atom == "true");
    return Value::integer(std::stoll(node.atom));
  }
  if (node.items.empty() || node.items[0].isList)
    throw std::runtime_error("a value needs a kind");
  const std::string &kind = node.items[0].atom;
  if (kind == "elem" && node.items.size() == 3)
    return Value::element(sortText(node.items[1]), std::stoll(node.items[2].atom));
  if (kind == "map") {
    std::vector<std::pair<Value, Value>> entries;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
      entries.emplace_back(std::move(values[i]), std::move(values[i + 1]));
    return Value::map(std::move(entries));
  }
  if (kind == "set")
    return Value::set(std::move(values));
  if (kind == "list")
    return Value::list(std::move(values));
  if (kind == "tuple")
    return Value::tuple(std::move(values));
  throw std::runtime_error("unknown value kind " + kind);
}

// Post-order with a work list: a node's parts are on the results stack
// when it is met the second time.
Value toValue(const Node &root) {
  struct Pending {
    const Node *node;
    bool partsDone;
  };
  std::vector<Pending> pending{{&root, false}};
  std::vector<Value> results;
  while (!pending.empty()) {
    Pending top = pending.back();
    pending.pop_back();
    std::vector<const Node *> below = parts(*top.node);
    if (!top.partsDone && !below.empty()) {
      pending.push_back({top.node, true});
      for (std::size_t i = below.size(); i-- > 0;)
        pending.push_back({below[i], false});
      continue;
    }
    auto first = results.end() - static_cast<std::ptrdiff_t>(below.size());
    std::vector<Value> values(std::make_move_iterator(first),
                              std::make_move_iterator(results.end()));
    results.erase(first, results.end());
    results.push_back(build(*top.node, std::move(values)));
  }
  return std::move(results.back());
}

void addEntry(Models::Model &model, const Node &entry) {
  if (!entry.isList || entry.items.empty() || entry.items[0].isList)
    throw std::runtime_error("an entry is (kind ...)");
  const std::string &kind = entry.items[0].atom;
  const auto &a = entry.items;
  auto need = [&](std::size_t count) {
    if (a.size() != count)
      throw std::runtime_error(kind + " takes " + std::to_string(count - 1) + " parts");
  };
  if (kind == "universe") {
    need(3);
    model.universes[sortText(a[1])] = std::stoll(a[2].atom);
  } else if (kind == "constant") {
    need(3);
    model.constants[a[1].atom] = toValue(a[2]);
  } else if (kind == "function") {
    need(4);
    std::vector<Value> args;
    for (const Node &arg : a[2].items)
      args.push_back(toValue(arg));
    model.functions[a[1].atom].entries[args] = toValue(a[3]);
  } else if (kind == "default") {
    need(3);
    model.functions[a[1].atom].fallback = toValue(a[2]);
  } else if (kind == "head" || kind == "tail") {
    need(3);
    (kind == "head" ? model.headOfNil : model.tailOfNil)[sortText(a[1])] = toValue(a[2]);
  } else if (kind == "nth" || kind == "apply") {
    need(5);
    auto &tables = kind == "nth" ? model.nthOutside : model.applyOutside;
    tables[sortText(a[1])].entries[{toValue(a[2]), toValue(a[3])}] = toValue(a[4]);
  } else if (kind == "nth-default" || kind == "apply-default") {
    need(3);
    auto &tables = kind == "nth-default" ? model.nthOutside : model.applyOutside;
    tables[sortText(a[1])].fallback = toValue(a[2]);
  } else {
    throw std::runtime_error("unknown entry " + kind);
  }
}

} // namespace

Models::Model read(const std::string &text) {
  Models::Model model;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == ';')
      continue;
    try {
      addEntry(model, parse(line));
    } catch (const std::exception &e) {
      throw std::runtime_error("model line " + std::to_string(number) + ": " + e.what());
    }
  }
  return model;
}

Value readValue(const std::string &text) {
  return toValue(parse(text));
}

} // namespace ModelText

#include "cvc5model/ValueReader.h"

#include "model/Model.h"

#include <charconv>
#include <unordered_map>
#include <unordered_set>

namespace Cvc5Model {

using Cvc5Backend::SortKind;
using Id = SExprArena::Id;
using Models::Value;
using SMTLibAbsyn::Sort;

void ValueReader::refuse(const std::string &what, Id node, const Sort &sort) {
  throw ModelReadError(what + " of sort " + sort.toString() + ": " + evaluator.text(node));
}

Value ValueReader::integer(Id node) {
  const SExprArena &arena = model.arena;
  bool negative = false;
  Id digits = node;
  if (arena.head(node) == "-" && arena[node].children.size() == 2) {
    negative = true;
    digits = arena[node].children[1];
  }
  if (arena[digits].kind != SExprArena::Kind::Numeral)
    throw ModelReadError("an integer the reader does not understand: " + evaluator.text(node));
  const std::string &text = arena[digits].text;
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw ModelReadError("an integer beyond 64 bits: " + evaluator.text(node));
  return Value::integer(negative ? -value : value);
}

Value ValueReader::element(Id node, const Cvc5Backend::SortFacts &facts, const Sort &sort) {
  const SExprArena &arena = model.arena;
  const auto &items = arena[node].children;
  if (arena.head(node) != "as" || items.size() != 3 ||
      arena[items[1]].kind != SExprArena::Kind::Symbol || !arena[items[1]].text.starts_with("@") ||
      evaluator.text(items[2]) != facts.text)
    refuse("a value the reader does not understand", node, sort);
  const std::string &rep = arena[items[1]].text;
  std::string key = Models::keyOf(sort);
  auto universe = model.universes.find(facts.text);
  if (universe != model.universes.end()) {
    const auto &reps = universe->second.reps;
    for (std::size_t i = 0; i < reps.size(); ++i)
      if (reps[i] == rep)
        return Value::element(key, static_cast<std::int64_t>(i));
    refuse("an element outside the universe the model lists", node, sort);
  }
  auto [place, added] = unlisted[key].emplace(rep, unlistedCounts[key]);
  if (added)
    ++unlistedCounts[key];
  return Value::element(key, place->second);
}

// Builds the nested tuple of sort from the leaves of a row, left to right, with a stack of
// the tuples under construction.
Id ValueReader::nest(const std::vector<Id> &leaves, const Sort &sort) {
  SExprArena &arena = model.arena;
  auto isTuple = [&](const Sort &s) { return encodings.sorts.facts(s).kind == SortKind::Tuple; };
  if (!isTuple(sort)) {
    if (leaves.size() != 1)
      throw ModelReadError("a row of " + std::to_string(leaves.size()) +
                           " columns for a member of sort " + sort.toString());
    return leaves.front();
  }
  struct Building {
    const Sort *sort;
    std::vector<Id> items;
  };
  Id tupleSymbol = arena.atom(SExprArena::Kind::Symbol, "tuple");
  std::vector<Building> stack{{&sort, {tupleSymbol}}};
  std::size_t next = 0;
  for (;;) {
    Building &top = stack.back();
    if (top.items.size() == top.sort->args.size() + 1) {
      Id done = arena.list(std::move(top.items));
      stack.pop_back();
      if (stack.empty()) {
        if (next != leaves.size())
          throw ModelReadError("a row with more columns than a member of sort " + sort.toString());
        return done;
      }
      stack.back().items.push_back(done);
      continue;
    }
    const Sort &component = *top.sort->args[top.items.size() - 1];
    if (isTuple(component)) {
      stack.push_back({&component, {tupleSymbol}});
      continue;
    }
    if (next == leaves.size())
      throw ModelReadError("a row with fewer columns than a member of sort " + sort.toString());
    top.items.push_back(leaves[next++]);
  }
}

std::vector<Id> ValueReader::members(Id set, const Sort &element) {
  const SExprArena &arena = model.arena;
  std::vector<Id> found;
  std::vector<Id> pending{set};
  while (!pending.empty()) {
    Id node = pending.back();
    pending.pop_back();
    std::string_view head = arena.head(node);
    const auto &items = arena[node].children;
    if (head == "as" && items.size() == 3 && arena.isSymbol(items[1], "set.empty"))
      continue;
    if (head == "set.union") {
      for (std::size_t i = items.size(); i-- > 1;)
        pending.push_back(items[i]);
      continue;
    }
    if (head == "set.singleton" && items.size() == 2) {
      found.push_back(items[1]);
      continue;
    }
    throw ModelReadError("a set the reader does not understand: " + evaluator.text(node));
  }
  if (!encodings.sorts.relationalSets)
    return found;
  // Each member is a row: (tuple c1 ... ck) over the columns of the element's sort.
  for (Id &member : found) {
    const auto &items = arena[member].children;
    if (arena.head(member) != "tuple")
      throw ModelReadError("a row the reader does not understand: " + evaluator.text(member));
    member = nest(std::vector<Id>(items.begin() + 1, items.end()), element);
  }
  return found;
}

// Post-order over the value with an explicit stack. A frame is a node, its sort and, for a
// collection, where its parts' values start on the value stack; a collection first pushes
// the frames of its parts, then gathers their values.
Value ValueReader::read(Id root, const CountingPtr<Sort> &rootSort) {
  const SExprArena &arena = model.arena;
  struct Frame {
    Id node;
    const Sort *sort;
    bool gathering;
    std::size_t base;
  };
  std::vector<Frame> stack{{root, rootSort.get(), false, 0}};
  std::vector<Value> values;
  while (!stack.empty()) {
    Frame frame = stack.back();
    const Sort &sort = *frame.sort;
    const Cvc5Backend::SortFacts &facts = encodings.sorts.facts(sort);
    Id node = frame.node;
    const auto &items = arena[node].children;
    if (frame.gathering) {
      stack.pop_back();
      std::vector<Value> parts(values.begin() + static_cast<std::ptrdiff_t>(frame.base),
                               values.end());
      values.resize(frame.base);
      switch (facts.kind) {
      case SortKind::Set:
        values.push_back(Value::set(std::move(parts)));
        break;
      case SortKind::List:
        values.push_back(Value::list(std::move(parts)));
        break;
      case SortKind::Tuple:
        values.push_back(Value::tuple(std::move(parts)));
        break;
      case SortKind::Map: {
        std::vector<std::pair<Value, Value>> entries;
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
          entries.emplace_back(parts[i], parts[i + 1]);
        values.push_back(Value::map(std::move(entries)));
        maps.emplace(std::pair(evaluator.text(node), sort.toString()), values.back());
        break;
      }
      case SortKind::Bool:
      case SortKind::Int:
      case SortKind::Declared:
        break;
      }
      continue;
    }
    stack.back().gathering = true;
    stack.back().base = values.size();
    // The parts, in order; pushed in reverse so that they are read first to last.
    std::vector<std::pair<Id, const Sort *>> parts;
    switch (facts.kind) {
    case SortKind::Bool:
      if (arena.isSymbol(node, "true") || arena.isSymbol(node, "false"))
        values.push_back(Value::boolean(arena.isSymbol(node, "true")));
      else
        refuse("a value the reader does not understand", node, sort);
      stack.pop_back();
      continue;
    case SortKind::Int:
      values.push_back(integer(node));
      stack.pop_back();
      continue;
    case SortKind::Declared:
      values.push_back(element(node, facts, sort));
      stack.pop_back();
      continue;
    case SortKind::Set:
      for (Id member : members(node, *sort.args.front()))
        parts.emplace_back(member, sort.args.front().get());
      break;
    case SortKind::List: {
      std::vector<Id> pending{node};
      while (!pending.empty()) {
        Id part = pending.back();
        pending.pop_back();
        std::string_view head = arena.head(part);
        const auto &partItems = arena[part].children;
        if (head == "as" && partItems.size() == 3 && arena.isSymbol(partItems[1], "seq.empty"))
          continue;
        if (head == "seq.++") {
          for (std::size_t i = partItems.size(); i-- > 1;)
            pending.push_back(partItems[i]);
          continue;
        }
        if (head == "seq.unit" && partItems.size() == 2) {
          parts.emplace_back(partItems[1], sort.args.front().get());
          continue;
        }
        refuse("a list the reader does not understand", part, sort);
      }
      break;
    }
    case SortKind::Tuple:
      if (arena.head(node) != "tuple" || items.size() != sort.args.size() + 1)
        refuse("a tuple the reader does not understand", node, sort);
      for (std::size_t i = 0; i < sort.args.size(); ++i)
        parts.emplace_back(items[i + 1], sort.args[i].get());
      break;
    case SortKind::Map: {
      if (auto read = maps.find(std::pair(evaluator.text(node), sort.toString()));
          read != maps.end()) {
        values.push_back(read->second);
        stack.pop_back();
        continue;
      }
      using Function = Cvc5Backend::MapEncoding::Function;
      const Definition *domain = model.definition(encodings.maps.symbol(Function::Domain, facts));
      const Definition *apply = model.definition(encodings.maps.symbol(Function::Apply, facts));
      if (!domain || !apply)
        refuse("a map whose domain_ or apply_ the model does not define", node, sort);
      if (arena.head(node) != "as" || items.size() != 3 || !arena[items[1]].text.starts_with("@"))
        refuse("a map the reader does not understand", node, sort);
      Id keys = evaluator.evaluate(*domain, {node});
      std::vector<std::pair<Id, Id>> entries;
      for (Id key : members(keys, *sort.args[0]))
        entries.emplace_back(key, evaluator.evaluate(*apply, {node, key}));
      if (encodings.maps.rangesByRegions())
        if (const Definition *range =
                model.definition(encodings.maps.symbol(Function::Range, facts)))
          fitToRange(entries, members(evaluator.evaluate(*range, {node}), *sort.args[1]));
      for (const auto &[key, value] : entries) {
        parts.emplace_back(key, sort.args[0].get());
        parts.emplace_back(value, sort.args[1].get());
      }
      break;
    }
    }
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
      stack.push_back({part->first, part->second, false, 0});
  }
  return values.back();
}

void ValueReader::fitToRange(std::vector<std::pair<Id, Id>> &entries,
                             const std::vector<Id> &range) {
  std::unordered_map<std::string, std::size_t> keysWith; // per value of the map, its keys
  for (const auto &entry : entries)
    ++keysWith[evaluator.text(entry.second)];
  std::unordered_set<std::string> inRange;
  std::vector<Id> missing; // values of the range that no key has
  for (Id value : range) {
    inRange.insert(evaluator.text(value));
    if (!keysWith.count(evaluator.text(value)))
      missing.push_back(value);
  }
  for (auto &entry : entries) {
    const std::string value = evaluator.text(entry.second);
    const bool outside = !inRange.count(value);
    // A key whose value another key has can take a missing one and leave its own in place.
    if (!outside && (missing.empty() || keysWith[value] < 2))
      continue;
    if (missing.empty() && range.empty())
      continue;
    Id replacement = missing.empty() ? range.front() : missing.back();
    if (!missing.empty())
      missing.pop_back();
    --keysWith[value];
    entry.second = replacement;
    ++keysWith[evaluator.text(replacement)];
  }
}

} // namespace Cvc5Model

#include "converter/EnumeratedSorts.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace Converter {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

Pair unordered(std::string_view a, std::string_view b) {
  return a < b ? Pair{a, b} : Pair{b, a};
}

struct Scan {
  const SExprTree &tree;
  std::unordered_map<std::string_view, int> sortDeclarations;
  std::unordered_map<std::string_view, int> functionDeclarations;
  // Constants declared as (c S): name -> sort.
  std::unordered_map<std::string_view, std::string_view> constantSorts;
  // Sort names that appear in a declaration other than that of a constant of the sort.
  std::vector<std::pair<std::string_view, std::vector<std::string_view>>> signatures;
  std::set<Pair> distinctPairs;
  std::vector<std::pair<std::string_view, std::vector<std::string_view>>> closures;

  bool isAtom(NodeId id, TokenKind kind) const { return tree.kind(id) == kind; }
  // A list has no text of its own.
  std::string_view atom(NodeId id) const {
    return tree.isList(id) ? std::string_view() : tree.text(id);
  }
  bool isList(NodeId id, std::uint32_t count) const {
    return tree.isList(id) && tree.childCount(id) == count;
  }
  bool headIs(NodeId list, std::string_view head) const {
    return tree.isList(list) && tree.childCount(list) > 0 &&
           atom(tree.child(list, 0)) == head;
  }

  void declarations(NodeId list, bool predicates) {
    if (!tree.isList(list))
      return;
    for (std::uint32_t i = 0; i < tree.childCount(list); ++i) {
      NodeId entry = tree.child(list, i);
      if (!tree.isList(entry) || tree.childCount(entry) == 0)
        continue;
      std::uint32_t count = tree.childCount(entry);
      std::string_view name = atom(tree.child(entry, 0));
      ++functionDeclarations[name];
      if (!predicates && count == 2 && isAtom(tree.child(entry, 1), TokenKind::Identifier)) {
        constantSorts[name] = tree.text(tree.child(entry, 1));
        continue;
      }
      std::vector<std::string_view> sorts;
      for (std::uint32_t k = 1; k < count; ++k)
        if (isAtom(tree.child(entry, k), TokenKind::Identifier))
          sorts.push_back(tree.text(tree.child(entry, k)));
      signatures.emplace_back(name, std::move(sorts));
    }
  }

  // (not (= a b)) and (distinct a b ...) over constants.
  void distinctness(NodeId formula) {
    if (headIs(formula, "not") && isList(formula, 2)) {
      NodeId eq = tree.child(formula, 1);
      if (headIs(eq, "=") && isList(eq, 3) && isAtom(tree.child(eq, 1), TokenKind::Identifier) &&
          isAtom(tree.child(eq, 2), TokenKind::Identifier))
        distinctPairs.insert(unordered(tree.text(tree.child(eq, 1)), tree.text(tree.child(eq, 2))));
      return;
    }
    if (!headIs(formula, "distinct"))
      return;
    std::uint32_t count = tree.childCount(formula);
    for (std::uint32_t i = 1; i < count; ++i)
      if (!isAtom(tree.child(formula, i), TokenKind::Identifier))
        return;
    for (std::uint32_t i = 1; i < count; ++i)
      for (std::uint32_t j = i + 1; j < count; ++j)
        distinctPairs.insert(
            unordered(tree.text(tree.child(formula, i)), tree.text(tree.child(formula, j))));
  }

  // (forall (?v S) (or (= ?v c1) ... (= ?v cn))), either side of each equation.
  void closure(NodeId formula) {
    if (!headIs(formula, "forall") || !isList(formula, 3))
      return;
    NodeId binder = tree.child(formula, 1);
    if (!isList(binder, 2) || !isAtom(tree.child(binder, 0), TokenKind::TermVariable) ||
        !isAtom(tree.child(binder, 1), TokenKind::Identifier))
      return;
    std::string_view variable = tree.text(tree.child(binder, 0));
    std::string_view sort = tree.text(tree.child(binder, 1));
    NodeId body = tree.child(formula, 2);
    std::vector<NodeId> equations;
    if (headIs(body, "or")) {
      for (std::uint32_t i = 1; i < tree.childCount(body); ++i)
        equations.push_back(tree.child(body, i));
    } else {
      equations.push_back(body);
    }
    std::vector<std::string_view> values;
    for (NodeId eq : equations) {
      if (!headIs(eq, "=") || !isList(eq, 3))
        return;
      NodeId left = tree.child(eq, 1), right = tree.child(eq, 2);
      if (isAtom(left, TokenKind::TermVariable) && tree.text(left) == variable &&
          isAtom(right, TokenKind::Identifier))
        values.push_back(tree.text(right));
      else if (isAtom(right, TokenKind::TermVariable) && tree.text(right) == variable &&
               isAtom(left, TokenKind::Identifier))
        values.push_back(tree.text(left));
      else
        return;
    }
    if (!values.empty())
      closures.emplace_back(sort, std::move(values));
  }

  bool qualifies(std::string_view sort, const std::vector<std::string_view> &values) const {
    auto declaredOnce = [](const auto &counts, std::string_view name) {
      auto found = counts.find(name);
      return found != counts.end() && found->second == 1;
    };
    if (!declaredOnce(sortDeclarations, sort))
      return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
      auto found = constantSorts.find(values[i]);
      if (!declaredOnce(functionDeclarations, values[i]) || found == constantSorts.end() ||
          found->second != sort)
        return false;
      for (std::size_t j = i + 1; j < values.size(); ++j)
        if (values[i] == values[j] || !distinctPairs.count(unordered(values[i], values[j])))
          return false;
    }
    for (const auto &[name, sorts] : signatures)
      if (std::find(sorts.begin(), sorts.end(), sort) != sorts.end())
        return true;
    return false;
  }
};

} // namespace

EnumeratedSorts findEnumeratedSorts(const SExprTree &tree, NodeId benchmark) {
  Scan scan{tree, {}, {}, {}, {}, {}, {}};
  std::uint32_t count = tree.isList(benchmark) ? tree.childCount(benchmark) : 0;
  for (std::uint32_t i = 2; i + 1 < count; ++i) {
    NodeId attribute = tree.child(benchmark, i);
    if (tree.kind(attribute) != TokenKind::Attribute)
      continue;
    std::string_view name = tree.text(attribute);
    NodeId value = tree.child(benchmark, i + 1);
    if (name == ":extrasorts" && tree.isList(value)) {
      for (std::uint32_t k = 0; k < tree.childCount(value); ++k)
        ++scan.sortDeclarations[scan.atom(tree.child(value, k))];
    } else if (name == ":extrafuns" || name == ":extrapreds") {
      scan.declarations(value, name == ":extrapreds");
    } else if (name == ":assumption") {
      scan.distinctness(value);
      scan.closure(value);
    }
  }

  EnumeratedSorts found;
  for (auto &[sort, values] : scan.closures) {
    if (found.constructors.count(sort) || !scan.qualifies(sort, values))
      continue;
    bool taken = false;
    for (std::string_view value : values)
      taken = taken || found.constructorNames.count(value);
    if (taken)
      continue;
    found.constructorNames.insert(values.begin(), values.end());
    found.constructors.emplace(sort, std::move(values));
  }
  return found;
}

} // namespace Converter

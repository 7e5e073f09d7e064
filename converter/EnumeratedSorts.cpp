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
  // Filled by the first pass: each closure assumption's sort and values.
  std::vector<std::pair<std::string_view, std::vector<std::string_view>>> closures;
  // Filled by the second pass, for the sorts and values of closures only, so
  // that a benchmark of a million declarations costs no table of a million.
  std::unordered_set<std::string_view> candidateSorts, candidateValues;
  std::unordered_map<std::string_view, int> sortDeclarations, valueDeclarations;
  std::unordered_map<std::string_view, std::string_view> valueSorts;
  std::unordered_set<std::string_view> usedSorts;
  std::set<Pair> distinctPairs;

  bool isAtom(NodeId id, Smt1TokenKind kind) const { return tree.kind(id) == kind; }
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
  bool isCandidateValue(NodeId id) const {
    return isAtom(id, Smt1TokenKind::Identifier) && candidateValues.count(tree.text(id));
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
      if (candidateValues.count(name)) {
        ++valueDeclarations[name];
        if (!predicates && count == 2 && isAtom(tree.child(entry, 1), Smt1TokenKind::Identifier)) {
          valueSorts[name] = tree.text(tree.child(entry, 1));
          continue;
        }
      }
      for (std::uint32_t k = 1; k < count; ++k) {
        std::string_view sort = atom(tree.child(entry, k));
        if (candidateSorts.count(sort))
          usedSorts.insert(sort);
      }
    }
  }

  // (not (= a b)) and (distinct a b ...) over the values of closures.
  void distinctness(NodeId formula) {
    if (headIs(formula, "not") && isList(formula, 2)) {
      NodeId eq = tree.child(formula, 1);
      if (headIs(eq, "=") && isList(eq, 3) && isCandidateValue(tree.child(eq, 1)) &&
          isCandidateValue(tree.child(eq, 2)))
        distinctPairs.insert(unordered(tree.text(tree.child(eq, 1)), tree.text(tree.child(eq, 2))));
      return;
    }
    if (!headIs(formula, "distinct"))
      return;
    std::uint32_t count = tree.childCount(formula);
    for (std::uint32_t i = 1; i < count; ++i)
      if (!isCandidateValue(tree.child(formula, i)))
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
    if (!isList(binder, 2) || !isAtom(tree.child(binder, 0), Smt1TokenKind::TermVariable) ||
        !isAtom(tree.child(binder, 1), Smt1TokenKind::Identifier))
      return;
    std::string_view variable = tree.text(tree.child(binder, 0));
    std::string_view sort = tree.text(tree.child(binder, 1));
    NodeId body = tree.child(formula, 2);
    std::uint32_t first = 0, end = 1;
    if (headIs(body, "or")) {
      first = 1;
      end = tree.childCount(body);
    }
    std::vector<std::string_view> values;
    for (std::uint32_t i = first; i < end; ++i) {
      NodeId eq = first ? tree.child(body, i) : body;
      if (!headIs(eq, "=") || !isList(eq, 3))
        return;
      NodeId left = tree.child(eq, 1), right = tree.child(eq, 2);
      if (isAtom(left, Smt1TokenKind::TermVariable) && tree.text(left) == variable &&
          isAtom(right, Smt1TokenKind::Identifier))
        values.push_back(tree.text(right));
      else if (isAtom(right, Smt1TokenKind::TermVariable) && tree.text(right) == variable &&
               isAtom(left, Smt1TokenKind::Identifier))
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
    if (!declaredOnce(sortDeclarations, sort) || !usedSorts.count(sort))
      return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
      auto found = valueSorts.find(values[i]);
      if (!declaredOnce(valueDeclarations, values[i]) || found == valueSorts.end() ||
          found->second != sort)
        return false;
      for (std::size_t j = i + 1; j < values.size(); ++j)
        if (values[i] == values[j] || !distinctPairs.count(unordered(values[i], values[j])))
          return false;
    }
    return true;
  }
};

} // namespace

EnumeratedSorts findEnumeratedSorts(const SExprTree &tree, NodeId benchmark) {
  Scan scan{tree, {}, {}, {}, {}, {}, {}, {}, {}};
  std::uint32_t count = tree.isList(benchmark) ? tree.childCount(benchmark) : 0;
  // The attribute and its value, for each i that starts one.
  auto attributes = [&](auto &&visit) {
    for (std::uint32_t i = 2; i + 1 < count; ++i) {
      NodeId attribute = tree.child(benchmark, i);
      if (tree.kind(attribute) == Smt1TokenKind::Attribute)
        visit(tree.text(attribute), tree.child(benchmark, i + 1));
    }
  };
  EnumeratedSorts found;
  attributes([&](std::string_view name, NodeId value) {
    if (name == ":assumption")
      scan.closure(value);
  });
  if (scan.closures.empty())
    return found;
  for (const auto &[sort, values] : scan.closures) {
    scan.candidateSorts.insert(sort);
    scan.candidateValues.insert(values.begin(), values.end());
  }
  attributes([&](std::string_view name, NodeId value) {
    if (name == ":extrasorts" && tree.isList(value)) {
      for (std::uint32_t k = 0; k < tree.childCount(value); ++k) {
        std::string_view sort = scan.atom(tree.child(value, k));
        if (scan.candidateSorts.count(sort))
          ++scan.sortDeclarations[sort];
      }
    } else if (name == ":extrafuns" || name == ":extrapreds") {
      scan.declarations(value, name == ":extrapreds");
    } else if (name == ":assumption") {
      scan.distinctness(value);
    }
  });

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

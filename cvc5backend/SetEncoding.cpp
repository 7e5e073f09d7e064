#include "cvc5backend/SetEncoding.h"

#include <vector>

namespace Cvc5Backend {

using Space = SymbolTable::Space;

const std::string &SetEncoding::elementOpening(const SortFacts &element) {
  if (!sorts.relationalSets)
    return plain;
  if (element.kind != SortKind::Tuple)
    return oneTuple;
  if (!element.nestedTuple)
    return plain;
  std::string &opening = flatteners[element.sort.get()];
  if (opening.empty()) {
    const std::string name = symbols.freshSymbol(Space::Functions, "flatten_" + element.ident);
    defineFlattening(element, name);
    opening = "(" + name;
  }
  return opening;
}

std::string SetEncoding::wrapped(const SortFacts &element, const std::string &x) {
  const std::string &opening = elementOpening(element);
  return opening.empty() ? x : opening + " " + x + ")";
}

std::string SetEncoding::member(const SortFacts &element, const std::string &x,
                                const std::string &set) {
  return "(set.member " + wrapped(element, x) + " " + set + ")";
}

std::string SetEncoding::insert(const SortFacts &element, const std::string &x,
                                const std::string &set) {
  return "(set.insert " + wrapped(element, x) + " " + set + ")";
}

void SetEncoding::defineFlattening(const SortFacts &tuple, const std::string &name) {
  // The row lists the leaves of the tuple's component tree, left to right;
  // each is reached from the parameter by the selections on its path.
  std::string row = "(tuple";
  struct Pending {
    const SortFacts *facts;
    std::string access;
  };
  std::vector<Pending> stack{{&tuple, "?t"}};
  while (!stack.empty()) {
    Pending top = std::move(stack.back());
    stack.pop_back();
    if (top.facts->kind != SortKind::Tuple) {
      row += " " + top.access;
      continue;
    }
    const auto &components = top.facts->sort->args;
    for (std::size_t i = components.size(); i-- > 0;)
      stack.push_back({&sorts.facts(components[i]),
                       "((_ tuple.select " + std::to_string(i) + ") " + top.access + ")"});
  }
  row += ")";
  prelude << "(define-fun " << name << " ((?t " << tuple.text << ")) (Tuple";
  for (const std::string &column : tuple.columns)
    prelude << ' ' << column;
  prelude << ") " << row << ")\n";
}

} // namespace Cvc5Backend

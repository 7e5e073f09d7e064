#pragma once

#include "backend/NameMangler.h"
#include "backend/OutputBuffer.h"
#include "visitors/BoundScope.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Theories {
class Theory;
}

namespace SMTBackend {

// State of printing one top-level expression.
class PrinterContext {
public:
  PrinterContext(Theories::Theory *theory, NameMangler &mangler, OutputBuffer &out)
      : theory(theory), mangler(mangler), out(out) {}

  // The names in scope are kept on a stack, to find a variable's name by
  // its index, and in a hash set, so that checking a new bound name costs
  // the same however many binders enclose it. The set has them without
  // their ? or $, since readers of the output treat ?x and $x as one name.
  //
  // syncScope, called at every pre-visit with the node's depth, enters
  // the names a let holds at the first node of its body, whose bound
  // expressions were printed outside the let's names. leaveScope, called
  // at a binder's post-visit, removes its count names.
  void syncScope(std::uint32_t depth);
  void leaveScope(std::size_t count);
  bool inScope(const std::string &nameWithoutSigil) const;
  // The output name of a quantified variable whose input name is
  // inputName: one leading ? or $ dropped, an invalid rest sanitised, and
  // "_1", "_2", ... (the first that is free) appended while it is in scope.
  std::string freshBoundName(const std::string &inputName);
  // Enters one variable of a quantifier, named with its sigil.
  void addToScope(std::string name);
  // Holds a let's count names, name(i) giving the i-th, for its body.
  template <class Name> void holdLet(std::size_t count, Name &&name) {
    scope.holdLet(count, std::forward<Name>(name));
  }
  // The name of the variable with de Bruijn index index.
  const std::string &boundName(std::size_t index) const { return scope[index]; }
  std::uint32_t depth() const { return static_cast<std::uint32_t>(scope.depth()); }

  std::int32_t counter = 0; // let-bound names generated so far
  Theories::Theory *const theory;
  NameMangler &mangler;
  OutputBuffer &out;

private:
  Visitors::BoundScope<std::string> scope;
  std::unordered_set<std::string> scopeNames;
  // Suffixes handed out per base name, innermost last, and the base of each
  // suffixed name. Scope is a stack, so while base_k is in scope every
  // base_1 ... base_k is too, and the next free suffix lies above the last:
  // nested binders of one name cost no search from _1.
  std::unordered_map<std::string, std::vector<unsigned long>> suffixesInScope;
  std::unordered_map<std::string, std::string> suffixedBase;
};

} // namespace SMTBackend

#pragma once

#include "backend/NameMangler.h"
#include "backend/OutputBuffer.h"
#include "backend/PrinterArgument.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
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

  // The names in scope are kept in a hash set beside the list they come
  // from, so that checking a new bound name costs the same however many
  // binders enclose it. Names are compared without their ? or $, since
  // readers of the output treat ?x and $x as one name.
  //
  // syncScope, called at every pre-visit, enters the names by which
  // boundNames extends the list in scope: that happens at the first node
  // of a let's body, whose bound expressions were printed outside the
  // let's names. leaveScope, called at a binder's post-visit, removes the
  // names back to the binder's own list.
  void syncScope(const SMTLibAbsyn::PrinterArgument::Names &boundNames);
  void leaveScope(const SMTLibAbsyn::PrinterArgument::Names &outer);
  bool inScope(const std::string &nameWithoutSigil) const;
  // The output name of a quantified variable whose input name is
  // inputName: one leading ? or $ dropped, an invalid rest sanitised, and
  // "_1", "_2", ... (the first that is free) appended while it is in scope.
  std::string freshBoundName(const std::string &inputName);
  // Enters one name of a quantifier; boundNames is the list that now ends
  // with it.
  void addToScope(const std::string &nameWithoutSigil,
                  const SMTLibAbsyn::PrinterArgument::Names &boundNames);

  std::int32_t counter = 0; // let-bound names generated so far
  Theories::Theory *const theory;
  NameMangler &mangler;
  OutputBuffer &out;

private:
  SMTLibAbsyn::PrinterArgument::Names scopeList;
  std::unordered_set<std::string> scopeNames;
  // Suffixes handed out per base name, innermost last, and the base of each
  // suffixed name. Scope is a stack, so while base_k is in scope every
  // base_1 ... base_k is too, and the next free suffix lies above the last:
  // nested binders of one name cost no search from _1.
  std::unordered_map<std::string, std::vector<unsigned long>> suffixesInScope;
  std::unordered_map<std::string, std::string> suffixedBase;
};

} // namespace SMTBackend

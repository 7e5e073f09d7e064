#pragma once

#include "absyn/Expression.h"
#include "cvc5backend/Operation.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Cvc5Backend {

// In a logic whose encodings look at closed terms (maps, inds and elems),
// an application of a macro is printed as the macro's body with the
// arguments in place of the parameters: the terms of the body are then
// closed where the arguments are, which a define-fun hides from the
// encodings. The define-fun stays for the applications that are not
// expanded; the observations of its body count only when there is one.
class MacroExpansion {
public:
  // A macro: its parameters and its body, in their scope.
  void add(const SMTLibAbsyn::MonoFunction &function,
           const SMTLibAbsyn::QuantifiedExpression &axiom,
           CountingPtr<SMTLibAbsyn::Expression> body);
  bool isMacro(const SMTLibAbsyn::MonoFunction &function) const {
    return macros.count(&function) != 0;
  }
  // The application as a let of the parameters around the body, or null
  // when the expansions so far have used up the budget; the application
  // then counts as one not expanded.
  CountingPtr<SMTLibAbsyn::Expression> expand(const SMTLibAbsyn::FunctionApp &application);
  // What printing saw in the body of the macro.
  void keepObservations(const SMTLibAbsyn::MonoFunction &function,
                        std::vector<Observation> observations);
  // The observations of the bodies of the macros applied somewhere without
  // expansion (in the order the macros were added).
  std::vector<const std::vector<Observation> *> observationsInUse() const;

private:
  struct Macro {
    const SMTLibAbsyn::QuantifiedExpression *axiom;
    CountingPtr<SMTLibAbsyn::Expression> body;
    std::size_t nodes;
    std::size_t order;
    bool unexpanded = false;
    std::vector<Observation> observations;
  };
  // Nodes of bodies printed by expansion at most: a constant bound keeps
  // the script in proportion to the input where macros nest deeply.
  static constexpr std::size_t kBudget = 200000;
  std::size_t spent = 0;
  std::unordered_map<const SMTLibAbsyn::MonoFunction *, Macro> macros;
};

} // namespace Cvc5Backend

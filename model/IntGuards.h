#pragma once

#include "absyn/Expression.h"
#include "model/Operation.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Models {

// How a guard bounds a quantified variable v of sort Int by a term t:
// t + shift <= v, v <= t + shift, v in t, v = t.
enum class GuardKind : std::uint8_t { AtLeast, AtMost, MemberOf, EqualTo };

struct Guard {
  // The variable's place in its binder, from 0.
  std::size_t variable;
  GuardKind kind;
  std::int64_t shift;
  // Lies directly in the quantifier's body (no binder between them), so
  // it is evaluated with the quantifier's variables in scope.
  const SMTLibAbsyn::Expression *term;
};

using Classifier = std::function<Operation(const CountingPtr<SMTLibAbsyn::FunctionApp> &)>;

// The guards that bound the Int variables of quantified (isInt tells which
// they are) such that every value outside them makes the body false (an
// exists) or true (a forall): for an exists, the conjuncts of its body;
// for a forall, the conjuncts of the premises of its body, an implication
// or a chain of them. Each conjunct that compares a variable with a term
// (<=, <, >=, >, either way round), tests its membership in a set or
// equates it with a term is a guard.
std::vector<Guard> intGuards(const SMTLibAbsyn::QuantifiedExpression &quantified,
                             const std::vector<bool> &isInt, const Classifier &classify);

} // namespace Models

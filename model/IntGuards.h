#pragma once

#include "absyn/Expression.h"
#include "model/Operation.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Models {

// How a guard bounds a quantified variable v of sort Int: by a term t,
// t - o + shift <= v, v <= t - o + shift, v in t, v = t - o, where o is the
// offset the guard adds to v, (< (+ v o) t), or 0; or by another variable
// w of the binder, w + p - o + shift <= v (and so on), where p is the
// offset added to w.
enum class GuardKind : std::uint8_t { AtLeast, AtMost, MemberOf, EqualTo };

struct Guard {
  // The variable's place in its binder, from 0.
  std::size_t variable;
  GuardKind kind;
  std::int64_t shift;
  // t, or p for a relational guard (null for none). Both lie directly in
  // the quantifier's body (no binder between them), so they are evaluated
  // with the quantifier's variables in scope.
  const SMTLibAbsyn::Expression *term;
  // o: added to v (subtracted when negated); null for none. A membership
  // has none.
  const SMTLibAbsyn::Expression *offset = nullptr;
  bool negated = false;
  // The other side is the binder's variable other (of sort Int), plus or
  // minus term: the guard carries other's bounds over to v, as i < j and
  // j < n bound i.
  bool relational = false;
  std::size_t other = 0;
  bool termNegated = false;
};

using Classifier = std::function<Operation(const CountingPtr<SMTLibAbsyn::FunctionApp> &)>;

// The guards that bound the Int variables of quantified (isInt tells which
// they are) such that every value outside them makes the body false (an
// exists) or true (a forall): for an exists, the conjuncts of its body;
// for a forall, the conjuncts of the premises of its body, an implication
// or a chain of them. Each conjunct that compares a variable, or the
// variable plus or minus a term, with a term (<=, <, >=, >, either way
// round), tests its membership in a set or equates it with a term is a
// guard.
std::vector<Guard> intGuards(const SMTLibAbsyn::QuantifiedExpression &quantified,
                             const std::vector<bool> &isInt, const Classifier &classify);

} // namespace Models

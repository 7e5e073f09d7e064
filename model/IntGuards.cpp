#include "model/IntGuards.h"

namespace Models {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::FunctionApp;

namespace {

const FunctionApp *asApplication(const Expression &e) {
  return e.shape() == Expression::Shape::Application ? static_cast<const FunctionApp *>(&e)
                                                     : nullptr;
}

// The binder's variable that e is, if it is one of Int sort.
bool intVariable(const Expression &e, const std::vector<bool> &isInt, std::size_t &variable) {
  if (e.shape() != Expression::Shape::Variable)
    return false;
  auto index = static_cast<const SMTLibAbsyn::Variable &>(e).index;
  auto count = static_cast<std::int64_t>(isInt.size());
  if (index < 0 || index >= count)
    return false;
  variable = static_cast<std::size_t>(count - 1 - index);
  return isInt[variable];
}

// A variable of the binder, plus or minus a term: v, (+ v o), (+ o v),
// (- v o).
struct Shifted {
  std::size_t variable = 0;
  const Expression *offset = nullptr;
  bool negated = false;
};

bool readShifted(const Expression &e, const std::vector<bool> &isInt, const Classifier &classify,
                 Shifted &out) {
  out = Shifted{};
  if (intVariable(e, isInt, out.variable))
    return true;
  const FunctionApp *sum = asApplication(e);
  if (!sum || sum->args.size() != 2)
    return false;
  Operation sign = classify(CountingPtr<FunctionApp>(const_cast<FunctionApp *>(sum)));
  if (sign != Operation::Plus && sign != Operation::Minus)
    return false;
  for (std::size_t at = 0; at < (sign == Operation::Minus ? 1u : 2u); ++at)
    if (intVariable(*sum->args[at], isInt, out.variable)) {
      out.offset = sum->args[1 - at].get();
      out.negated = sign == Operation::Minus;
      return true;
    }
  return false;
}

// The guard that the conjunct states, if it is one.
void addGuard(const CountingPtr<Expression> &conjunct, const std::vector<bool> &isInt,
              const Classifier &classify, std::vector<Guard> &guards) {
  const FunctionApp *app = asApplication(*conjunct);
  if (!app || app->args.size() != 2)
    return;
  Operation operation = classify(CountingPtr<FunctionApp>(const_cast<FunctionApp *>(app)));
  const Expression &left = *app->args[0];
  const Expression &right = *app->args[1];
  // Comparisons and equations may shift the variable; a membership may not.
  bool comparison = operation != Operation::In;
  // What the comparison bounds when the variable stands on one side.
  struct Reading {
    GuardKind kind;
    std::int64_t shift;
  };
  auto read = [&](const Expression &side, const Expression &other, Reading reading) {
    Shifted v;
    if (comparison ? !readShifted(side, isInt, classify, v) : !intVariable(side, isInt, v.variable))
      return;
    Guard guard{v.variable, reading.kind, reading.shift, &other, v.offset, v.negated};
    Shifted w;
    if (reading.kind != GuardKind::MemberOf &&
        (comparison ? readShifted(other, isInt, classify, w)
                    : intVariable(other, isInt, w.variable))) {
      guard.relational = true;
      guard.other = w.variable;
      guard.term = w.offset;
      guard.termNegated = w.negated;
    }
    guards.push_back(guard);
  };
  auto onLeft = [&](Reading reading) { read(left, right, reading); };
  auto onRight = [&](Reading reading) { read(right, left, reading); };
  // Each comparison read with the variable on either side: (<= v t) bounds
  // v from above, (<= t v) from below.
  if (operation == Operation::Leq) {
    onLeft({GuardKind::AtMost, 0});
    onRight({GuardKind::AtLeast, 0});
  } else if (operation == Operation::Lt) {
    onLeft({GuardKind::AtMost, -1});
    onRight({GuardKind::AtLeast, 1});
  } else if (operation == Operation::Geq) {
    onLeft({GuardKind::AtLeast, 0});
    onRight({GuardKind::AtMost, 0});
  } else if (operation == Operation::Gt) {
    onLeft({GuardKind::AtLeast, 1});
    onRight({GuardKind::AtMost, -1});
  } else if (operation == Operation::Eq) {
    onLeft({GuardKind::EqualTo, 0});
    onRight({GuardKind::EqualTo, 0});
  } else if (operation == Operation::In) {
    onLeft({GuardKind::MemberOf, 0});
  }
}

} // namespace

std::vector<Guard> intGuards(const SMTLibAbsyn::QuantifiedExpression &quantified,
                             const std::vector<bool> &isInt, const Classifier &classify) {
  std::vector<CountingPtr<Expression>> pending; // formulas whose conjuncts are guards
  if (quantified.quantifier == SMTLibAbsyn::QuantifierKind::Exists) {
    pending.push_back(quantified.body);
  } else {
    // (implies P1 (implies P2 B)): the premises P1, P2.
    const Expression *body = quantified.body.get();
    while (const FunctionApp *app = asApplication(*body)) {
      if (app->args.size() != 2 ||
          classify(CountingPtr<FunctionApp>(const_cast<FunctionApp *>(app))) != Operation::Implies)
        break;
      pending.push_back(app->args[0]);
      body = app->args[1].get();
    }
  }
  std::vector<Guard> guards;
  while (!pending.empty()) {
    CountingPtr<Expression> formula = std::move(pending.back());
    pending.pop_back();
    const FunctionApp *app = asApplication(*formula);
    if (app && app->args.size() == 2 &&
        classify(CountingPtr<FunctionApp>(const_cast<FunctionApp *>(app))) == Operation::And) {
      pending.push_back(app->args[1]);
      pending.push_back(app->args[0]);
      continue;
    }
    addGuard(formula, isInt, classify, guards);
  }
  return guards;
}

} // namespace Models

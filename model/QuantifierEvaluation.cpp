#include "model/EvaluationMachine.h"

#include "model/FiniteDomain.h"

#include <algorithm>
#include <iterator>

namespace Models {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::FunctionApp;
using SMTLibAbsyn::QuantifiedExpression;

namespace {

// Values one quantified variable of a set, map, tuple or declared sort
// may run through, and cases (assignments to all of a binder's
// variables) one quantifier may try; beyond them it is left unchecked.
constexpr std::size_t kDomainLimit = 4096;
constexpr std::uint64_t kCaseLimit = std::uint64_t{1} << 20;

} // namespace

// Each call does one step and returns to the main loop: start, evaluate
// the next guard, fix the Int domains, or try the next case.
void Evaluator::Machine::advanceQuantifier(Frame &frame) {
  const auto &quantified = static_cast<const QuantifiedExpression &>(*frame.expression);
  bool isForall = quantified.quantifier == SMTLibAbsyn::QuantifierKind::Forall;
  if (!frame.guards && !frame.cases) {
    startQuantifier(frame);
    return;
  }
  if (frame.guards) {
    if (hasResult)
      frame.guards->values.push_back(take());
    // Two values a guard: its term, then its offset (0 without one).
    PendingGuards &pending = *frame.guards;
    while (pending.values.size() < 2 * pending.guards.size()) {
      const Guard &guard = pending.guards[pending.values.size() / 2];
      const Expression *next = pending.values.size() % 2 == 0 ? guard.term : guard.offset;
      if (next) {
        enter(*next);
        return;
      }
      pending.values.push_back(Outcome::of(Value::integer(0)));
    }
    leave(frame.entered); // the placeholders the guards were evaluated with
    frame.entered = 0;
    intDomains(frame);
    return;
  }
  Cases &cases = *frame.cases;
  if (hasResult) {
    Outcome outcome = take();
    leave(frame.entered);
    frame.entered = 0;
    if (!outcome.known) {
      cases.anyUnknown = true;
    } else if (outcome.value.asBool() != isForall) {
      finish(Outcome::of(Value::boolean(!isForall)));
      return;
    }
    // The next case: an odometer, the last variable fastest.
    bool wrapped = true;
    for (std::size_t i = cases.digits.size(); i-- > 0;) {
      if (++cases.digits[i] < cases.domains[i].size()) {
        wrapped = false;
        break;
      }
      cases.digits[i] = 0;
    }
    if (wrapped) {
      finish(cases.anyUnknown ? Outcome::unknown() : Outcome::of(Value::boolean(isForall)));
      return;
    }
  }
  for (std::size_t v = 0; v < cases.domains.size(); ++v)
    bound.push_back(Outcome::of(cases.domains[v][cases.digits[v]]));
  frame.entered = cases.domains.size();
  enter(*quantified.body);
}

void Evaluator::Machine::startQuantifier(Frame &frame) {
  const auto &quantified = static_cast<const QuantifiedExpression &>(*frame.expression);
  std::size_t count = quantified.sorts.size();
  std::vector<bool> isInt(count, false);
  auto pending = std::make_unique<PendingGuards>();
  bool anyInt = false;
  for (std::size_t v = 0; v < count; ++v) {
    const SMTLibAbsyn::Sort &sort = *quantified.sorts[v];
    if (familyOf(sort, ctors) == SortFamily::Int) {
      isInt[v] = anyInt = true;
      pending->domains.emplace_back();
      continue;
    }
    std::string why;
    auto domain = finiteDomain(sort, model, ctors, kDomainLimit, why);
    if (!domain) {
      unchecked(quantified, why.empty() ? sort.toString() : why);
      finish(Outcome::unknown());
      return;
    }
    pending->domains.push_back(std::move(domain));
  }
  if (!anyInt) {
    std::vector<std::vector<Value>> domains;
    for (auto &domain : pending->domains)
      domains.push_back(std::move(*domain));
    startCases(frame, std::move(domains));
    return;
  }
  pending->guards = intGuards(
      quantified, isInt, [this](const CountingPtr<FunctionApp> &app) { return operationOf(app); });
  // Guards are evaluated with the quantifier's variables in scope as
  // unknowns: a guard that depends on them bounds nothing.
  for (std::size_t v = 0; v < count; ++v)
    bound.push_back(Outcome::unknown());
  frame.entered = count;
  frame.guards = std::move(pending);
}

void Evaluator::Machine::intDomains(Frame &frame) {
  const auto &quantified = static_cast<const QuantifiedExpression &>(*frame.expression);
  PendingGuards &pending = *frame.guards;
  std::size_t count = quantified.sorts.size();
  std::vector<std::vector<Value>> domains(count);
  for (std::size_t v = 0; v < count; ++v) {
    if (pending.domains[v]) {
      domains[v] = std::move(*pending.domains[v]);
      continue;
    }
    std::optional<std::int64_t> low, high;
    std::optional<std::vector<Value>> candidates;
    for (std::size_t g = 0; g < pending.guards.size(); ++g) {
      const Guard &guard = pending.guards[g];
      const Outcome &value = pending.values[2 * g];
      const Outcome &offset = pending.values[2 * g + 1];
      if (guard.variable != v || !value.known || !offset.known)
        continue;
      if (guard.kind == GuardKind::MemberOf || guard.kind == GuardKind::EqualTo) {
        std::vector<Value> members = guard.kind == GuardKind::MemberOf
                                         ? value.value.items()
                                         : std::vector<Value>{value.value};
        if (candidates) {
          std::vector<Value> both;
          std::set_intersection(candidates->begin(), candidates->end(), members.begin(),
                                members.end(), std::back_inserter(both));
          members = std::move(both);
        }
        candidates = std::move(members);
        continue;
      }
      // A bound beyond 64 bits is dropped: fewer bounds are still sound.
      std::int64_t limit = 0;
      std::int64_t moved = 0;
      if (guard.negated ? __builtin_add_overflow(value.value.asInt(), offset.value.asInt(), &moved)
                        : __builtin_sub_overflow(value.value.asInt(), offset.value.asInt(), &moved))
        continue;
      if (__builtin_add_overflow(moved, guard.shift, &limit))
        continue;
      if (guard.kind == GuardKind::AtLeast)
        low = low ? std::max(*low, limit) : limit;
      else
        high = high ? std::min(*high, limit) : limit;
    }
    if (candidates) {
      for (const Value &c : *candidates)
        if (c.kind() == ValueKind::Int && (!low || c.asInt() >= *low) &&
            (!high || c.asInt() <= *high))
          domains[v].push_back(c);
      continue;
    }
    if (!low || !high) {
      unchecked(quantified, "Int without a bound");
      finish(Outcome::unknown());
      return;
    }
    if (*low <= *high) {
      auto width = static_cast<std::uint64_t>(*high) - static_cast<std::uint64_t>(*low);
      if (width >= kCaseLimit) {
        unchecked(quantified, "Int with too wide a bound");
        finish(Outcome::unknown());
        return;
      }
      for (std::int64_t n = *low;; ++n) {
        domains[v].push_back(Value::integer(n));
        if (n == *high)
          break;
      }
    }
  }
  frame.guards.reset();
  startCases(frame, std::move(domains));
}

void Evaluator::Machine::startCases(Frame &frame, std::vector<std::vector<Value>> domains) {
  const auto &quantified = static_cast<const QuantifiedExpression &>(*frame.expression);
  bool isForall = quantified.quantifier == SMTLibAbsyn::QuantifierKind::Forall;
  std::uint64_t count = 1;
  for (const auto &domain : domains) {
    if (domain.empty()) {
      // No case at all: forall holds, exists fails.
      finish(Outcome::of(Value::boolean(isForall)));
      return;
    }
    if (count > kCaseLimit / domain.size()) {
      unchecked(quantified, "too many cases");
      finish(Outcome::unknown());
      return;
    }
    count *= domain.size();
  }
  auto cases = std::make_unique<Cases>();
  cases->digits.assign(domains.size(), 0);
  cases->domains = std::move(domains);
  frame.cases = std::move(cases);
}

} // namespace Models

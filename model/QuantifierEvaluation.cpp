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
      const Expression *next = pending.values.size() % 2 == 1 ? guard.offset : guard.term;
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
  // unknowns: a term that depends on them bounds nothing (a guard between
  // two of them is read apart, see IntGuards.h).
  for (std::size_t v = 0; v < count; ++v)
    bound.push_back(Outcome::unknown());
  frame.entered = count;
  frame.guards = std::move(pending);
}

namespace {

// What the guards tell of one Int variable: bounds, and the values it may
// take when a membership or an equation names them.
struct Range {
  std::optional<std::int64_t> low;
  std::optional<std::int64_t> high;
  std::optional<std::vector<Value>> candidates; // sorted
  bool none = false;                            // no value passes

  void atLeast(std::int64_t n) { low = low ? std::max(*low, n) : n; }
  void atMost(std::int64_t n) { high = high ? std::min(*high, n) : n; }
  void among(std::vector<Value> members) {
    if (candidates) {
      std::vector<Value> both;
      std::set_intersection(candidates->begin(), candidates->end(), members.begin(), members.end(),
                            std::back_inserter(both));
      members = std::move(both);
    }
    candidates = std::move(members);
  }
};

// limit - offset + shift for a guard v + offset <= limit + shift (offset
// subtracted from v when negated); none beyond 64 bits, and a bound
// dropped is still sound.
std::optional<std::int64_t> boundOf(const Guard &guard, std::int64_t limit, std::int64_t offset) {
  std::int64_t moved = 0;
  std::int64_t result = 0;
  if (guard.negated ? __builtin_add_overflow(limit, offset, &moved)
                    : __builtin_sub_overflow(limit, offset, &moved))
    return std::nullopt;
  if (__builtin_add_overflow(moved, guard.shift, &result))
    return std::nullopt;
  return result;
}

} // namespace

void Evaluator::Machine::intDomains(Frame &frame) {
  const auto &quantified = static_cast<const QuantifiedExpression &>(*frame.expression);
  PendingGuards &pending = *frame.guards;
  std::size_t count = quantified.sorts.size();
  std::vector<Range> ranges(count);
  // The guards by terms of their own.
  for (std::size_t g = 0; g < pending.guards.size(); ++g) {
    const Guard &guard = pending.guards[g];
    const Outcome &value = pending.values[2 * g];
    const Outcome &offset = pending.values[2 * g + 1];
    if (guard.relational || !value.known || !offset.known)
      continue;
    Range &range = ranges[guard.variable];
    if (guard.kind == GuardKind::MemberOf) {
      range.among(value.value.items());
      continue;
    }
    auto limit = boundOf(guard, value.value.asInt(), offset.value.asInt());
    if (limit && guard.kind == GuardKind::EqualTo)
      range.among({Value::integer(*limit)});
    else if (limit && guard.kind == GuardKind::AtLeast)
      range.atLeast(*limit);
    else if (limit)
      range.atMost(*limit);
  }
  for (Range &range : ranges) {
    if (!range.candidates)
      continue;
    std::vector<Value> &values = *range.candidates;
    values.erase(std::remove_if(values.begin(), values.end(),
                                [](const Value &v) { return v.kind() != ValueKind::Int; }),
                 values.end());
    if (values.empty()) {
      range.none = true;
      continue;
    }
    range.atLeast(values.front().asInt());
    range.atMost(values.back().asInt());
  }
  // Guards between two variables carry bounds from one to the other; a
  // chain of n variables needs n rounds.
  for (std::size_t round = 0; round < count; ++round)
    for (std::size_t g = 0; g < pending.guards.size(); ++g) {
      const Guard &guard = pending.guards[g];
      const Outcome &besideOther = pending.values[2 * g];
      const Outcome &offset = pending.values[2 * g + 1];
      if (!guard.relational || !besideOther.known || !offset.known)
        continue;
      const Range &other = ranges[guard.other];
      Range &range = ranges[guard.variable];
      // An end of other's range plus or minus the term beside other, then
      // read as the guard's term.
      auto carried = [&](std::int64_t end) -> std::optional<std::int64_t> {
        std::int64_t moved = 0;
        std::int64_t p = besideOther.value.asInt();
        if (guard.termNegated ? __builtin_sub_overflow(end, p, &moved)
                              : __builtin_add_overflow(end, p, &moved))
          return std::nullopt;
        return boundOf(guard, moved, offset.value.asInt());
      };
      bool below = guard.kind == GuardKind::AtMost || guard.kind == GuardKind::EqualTo;
      bool above = guard.kind == GuardKind::AtLeast || guard.kind == GuardKind::EqualTo;
      if (below && other.high)
        if (auto limit = carried(*other.high))
          range.atMost(*limit);
      if (above && other.low)
        if (auto limit = carried(*other.low))
          range.atLeast(*limit);
    }
  std::vector<std::vector<Value>> domains(count);
  for (std::size_t v = 0; v < count; ++v) {
    if (pending.domains[v]) {
      domains[v] = std::move(*pending.domains[v]);
      continue;
    }
    const Range &range = ranges[v];
    if (range.none)
      continue; // no value passes: the domain stays empty
    if (range.candidates) {
      for (const Value &c : *range.candidates)
        if (c.asInt() >= *range.low && c.asInt() <= *range.high)
          domains[v].push_back(c);
      continue;
    }
    if (!range.low || !range.high) {
      unchecked(quantified, "Int without a bound");
      finish(Outcome::unknown());
      return;
    }
    if (*range.low > *range.high)
      continue;
    auto width = static_cast<std::uint64_t>(*range.high) - static_cast<std::uint64_t>(*range.low);
    if (width >= kCaseLimit) {
      unchecked(quantified, "Int with too wide a bound");
      finish(Outcome::unknown());
      return;
    }
    for (std::int64_t n = *range.low;; ++n) {
      domains[v].push_back(Value::integer(n));
      if (n == *range.high)
        break;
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

#include "model/Evaluator.h"

#include "model/FiniteDomain.h"
#include "model/IntGuards.h"
#include "model/Operations.h"
#include "theories/TupleSortCtor.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace Models {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::FunctionApp;
using SMTLibAbsyn::LetBinder;
using SMTLibAbsyn::QuantifiedExpression;

namespace {

// Values one quantified variable of a set, map, tuple or declared sort
// may run through, and cases (assignments to all of a binder's
// variables) one quantifier may try; beyond them it is left unchecked.
constexpr std::size_t kDomainLimit = 4096;
constexpr std::uint64_t kCaseLimit = std::uint64_t{1} << 20;

// A quantifier's enumeration: the domain of each variable and the case
// being tried, the last variable fastest.
struct Cases {
  std::vector<std::vector<Value>> domains;
  std::vector<std::size_t> digits;
  bool anyUnknown = false;
  bool started = false;
};

// A quantifier whose Int variables wait for the values of their guards.
struct PendingGuards {
  std::vector<Guard> guards;
  std::vector<Outcome> values;
  std::vector<std::optional<std::vector<Value>>> domains; // the variables of other sorts
};

} // namespace

class Evaluator::Machine {
public:
  Machine(const Resolver::Benchmark &benchmark, const Model &model)
      : benchmark(benchmark), model(model), ctors(benchmark.theory->sortCtors()) {
    for (const auto &macro : benchmark.macros)
      if (macro.axiom < benchmark.assumptions.size())
        if (const Expression *body =
                macroBody(*benchmark.assumptions[macro.axiom], *macro.function))
          macros[macro.function.get()] = body;
  }

  // Evaluates root with nothing in scope; reasons and unchecked
  // quantifiers are collected into check.
  Outcome run(const Expression &root, Check &check);

  std::uint64_t stepLimit = kDefaultStepLimit;

private:
  struct Frame {
    const Expression *expression;
    std::vector<Outcome> args;
    const FunctionInfo *function = nullptr;
    const Expression *macro = nullptr;
    // Variables this frame has in scope on the bound stack.
    std::size_t entered = 0;
    // The outcome to come is the frame's own: the branch of an ite with a
    // known condition, the body of a let or of a macro.
    bool passThrough = false;
    std::unique_ptr<PendingGuards> guards;
    std::unique_ptr<Cases> cases;
  };

  static const Expression *macroBody(const Expression &axiom,
                                     const SMTLibAbsyn::MonoFunction &function);
  const FunctionInfo &infoOf(const FunctionApp &app);
  Operation operationOf(const CountingPtr<FunctionApp> &app) { return infoOf(*app).operation; }

  void enter(const Expression &expression);
  void finish(Outcome outcome);
  void advance();
  void advanceApplication(Frame &frame);
  void advanceLet(Frame &frame);
  void advanceQuantifier(Frame &frame);
  // Starts a quantifier frame: its domains, or its guards to evaluate.
  void startQuantifier(Frame &frame);
  // The Int domains from the guards' values, or the frame finished
  // unchecked when one is unbounded.
  void intDomains(Frame &frame);
  void startCases(Frame &frame, std::vector<std::vector<Value>> domains);
  void unchecked(const Expression &quantifier, const std::string &reason);
  void leave(std::size_t count) { bound.resize(bound.size() - count); }
  Outcome take() {
    hasResult = false;
    return std::move(result);
  }

  const Resolver::Benchmark &benchmark;
  const Model &model;
  const Theories::TheorySortCtors ctors;
  std::unordered_map<const SMTLibAbsyn::MonoFunction *, const Expression *> macros;
  std::unordered_map<const SMTLibAbsyn::MonoFunction *, FunctionInfo> functions;

  std::vector<Frame> frames;
  // Values of the bound variables in scope, innermost last.
  std::vector<Outcome> bound;
  Outcome result;
  bool hasResult = false;
  Reasons *reasons = nullptr;
  std::set<const Expression *> uncheckedQuantifiers;
};

const Expression *Evaluator::Machine::macroBody(const Expression &axiom,
                                                const SMTLibAbsyn::MonoFunction &function) {
  // forall x1 ... xn: (f x1 ... xn) = body, as the translator builds it.
  if (axiom.shape() != Expression::Shape::Quantified)
    return nullptr;
  const auto &quantified = static_cast<const QuantifiedExpression &>(axiom);
  if (quantified.names.size() != function.argSorts.size() ||
      quantified.body->shape() != Expression::Shape::Application)
    return nullptr;
  const auto &equation = static_cast<const FunctionApp &>(*quantified.body);
  if (equation.args.size() != 2 || equation.args[0]->shape() != Expression::Shape::Application ||
      static_cast<const FunctionApp &>(*equation.args[0]).function.get() != &function)
    return nullptr;
  return equation.args[1].get();
}

const FunctionInfo &Evaluator::Machine::infoOf(const FunctionApp &app) {
  auto found = functions.find(app.function.get());
  if (found != functions.end())
    return found->second;
  FunctionInfo info;
  const SMTLibAbsyn::MonoFunction &function = *app.function;
  info.operation =
      classify(*benchmark.theory, CountingPtr<FunctionApp>(const_cast<FunctionApp *>(&app)));
  info.name = function.name.name;
  info.constant = function.argSorts.empty();
  std::size_t openArgument = info.operation == Operation::Nth ? 1 : 0;
  if ((info.operation == Operation::Head || info.operation == Operation::Tail ||
       info.operation == Operation::Nth || info.operation == Operation::Apply) &&
      openArgument < function.argSorts.size())
    info.openSort = keyOf(*function.argSorts[openArgument]);
  if (info.operation == Operation::Project && function.name.indices.size() == 2) {
    std::int32_t position = 0;
    if (Theories::readIndexNumber(function.name.indices[1], position) && position >= 1)
      info.component = static_cast<std::size_t>(position - 1);
  }
  return functions.emplace(&function, std::move(info)).first->second;
}

void Evaluator::Machine::unchecked(const Expression &quantifier, const std::string &reason) {
  uncheckedQuantifiers.insert(&quantifier);
  reasons->add("a quantifier over " + reason);
}

void Evaluator::Machine::enter(const Expression &expression) {
  switch (expression.shape()) {
  case Expression::Shape::Variable: {
    auto index = static_cast<const SMTLibAbsyn::Variable &>(expression).index;
    result = index >= 0 && static_cast<std::size_t>(index) < bound.size()
                 ? bound[bound.size() - 1 - static_cast<std::size_t>(index)]
                 : Outcome::unknown();
    hasResult = true;
    return;
  }
  case Expression::Shape::Literal:
    result = numeral(static_cast<const SMTLibAbsyn::Literal &>(expression).text, *reasons);
    hasResult = true;
    return;
  case Expression::Shape::Application: {
    Frame frame;
    frame.expression = &expression;
    const auto &app = static_cast<const FunctionApp &>(expression);
    frame.function = &infoOf(app);
    if (frame.function->operation == Operation::Declared) {
      auto macro = macros.find(app.function.get());
      if (macro != macros.end())
        frame.macro = macro->second;
    }
    frames.push_back(std::move(frame));
    hasResult = false;
    return;
  }
  case Expression::Shape::Let:
  case Expression::Shape::Quantified: {
    Frame frame;
    frame.expression = &expression;
    frames.push_back(std::move(frame));
    hasResult = false;
    return;
  }
  case Expression::Shape::Other:
    break;
  }
  reasons->add("a term of a kind the evaluator does not know");
  result = Outcome::unknown();
  hasResult = true;
}

void Evaluator::Machine::finish(Outcome outcome) {
  leave(frames.back().entered);
  frames.pop_back();
  result = std::move(outcome);
  hasResult = true;
}

Outcome Evaluator::Machine::run(const Expression &root, Check &check) {
  Reasons collected;
  reasons = &collected;
  uncheckedQuantifiers.clear();
  frames.clear();
  bound.clear();
  enter(root);
  for (std::uint64_t steps = 0; !frames.empty(); ++steps) {
    if (steps == stepLimit) {
      // Nested enumerations multiply: give up rather than run for hours.
      collected.add("the evaluation took more than " + std::to_string(stepLimit) + " steps");
      frames.clear();
      bound.clear();
      result = Outcome::unknown();
      hasResult = true;
      break;
    }
    advance();
  }
  check.reasons = std::move(collected.list);
  check.uncheckedQuantifiers = uncheckedQuantifiers.size();
  reasons = nullptr;
  return take();
}

void Evaluator::Machine::advance() {
  Frame &frame = frames.back();
  // Only these three kinds of term get a frame (see enter).
  if (frame.expression->shape() == Expression::Shape::Application)
    advanceApplication(frame);
  else if (frame.expression->shape() == Expression::Shape::Let)
    advanceLet(frame);
  else
    advanceQuantifier(frame);
}

namespace {

// Kleene's connectives: known arguments that decide the result decide it.
Outcome conjunction(const Outcome &a, const Outcome &b) {
  if ((a.known && !a.value.asBool()) || (b.known && !b.value.asBool()))
    return Outcome::of(Value::boolean(false));
  if (a.known && b.known)
    return Outcome::of(Value::boolean(true));
  return Outcome::unknown();
}

Outcome disjunction(const Outcome &a, const Outcome &b) {
  if ((a.known && a.value.asBool()) || (b.known && b.value.asBool()))
    return Outcome::of(Value::boolean(true));
  if (a.known && b.known)
    return Outcome::of(Value::boolean(false));
  return Outcome::unknown();
}

Outcome negation(const Outcome &a) {
  return a.known ? Outcome::of(Value::boolean(!a.value.asBool())) : Outcome::unknown();
}

// What the first argument alone decides of an and, or or implies.
bool decidedByFirst(Operation operation, const Outcome &first, Outcome &decided) {
  if (!first.known)
    return false;
  bool b = first.value.asBool();
  if ((operation == Operation::And && !b) || (operation == Operation::Or && b) ||
      (operation == Operation::Implies && !b)) {
    decided =
        Outcome::of(Value::boolean(operation == Operation::Or || operation == Operation::Implies));
    return true;
  }
  return false;
}

} // namespace

void Evaluator::Machine::advanceApplication(Frame &frame) {
  const auto &app = static_cast<const FunctionApp &>(*frame.expression);
  Operation operation = frame.function->operation;
  if (hasResult) {
    if (frame.passThrough) {
      finish(take());
      return;
    }
    frame.args.push_back(take());
  }
  std::size_t done = frame.args.size();
  if (done == 1 && app.args.size() == 2 &&
      (operation == Operation::And || operation == Operation::Or ||
       operation == Operation::Implies)) {
    Outcome decided;
    if (decidedByFirst(operation, frame.args[0], decided)) {
      finish(std::move(decided));
      return;
    }
  }
  if (done == 1 && operation == Operation::Ite && frame.args[0].known) {
    frame.passThrough = true;
    enter(*app.args[frame.args[0].value.asBool() ? 1 : 2]);
    return;
  }
  if (done < app.args.size()) {
    enter(*app.args[done]);
    return;
  }
  std::vector<Outcome> &args = frame.args;
  if (operation == Operation::And) {
    finish(conjunction(args[0], args[1]));
    return;
  }
  if (operation == Operation::Or) {
    finish(disjunction(args[0], args[1]));
    return;
  }
  if (operation == Operation::Implies) {
    finish(disjunction(negation(args[0]), args[1]));
    return;
  }
  if (operation == Operation::Ite) {
    // An unknown condition: both branches were evaluated.
    bool same = args[1].known && args[2].known && args[1].value == args[2].value;
    finish(same ? std::move(args[1]) : Outcome::unknown());
    return;
  }
  if (operation != Operation::Declared) {
    finish(applyOperation(*frame.function, args, model, *reasons));
    return;
  }
  if (frame.macro) {
    // The body sees the parameters, the last one as index 0.
    for (Outcome &arg : args)
      bound.push_back(std::move(arg));
    frame.entered = args.size();
    frame.passThrough = true;
    enter(*frame.macro);
    return;
  }
  for (const Outcome &arg : args)
    if (!arg.known) {
      finish(Outcome::unknown());
      return;
    }
  const FunctionInfo &function = *frame.function;
  const Value *value = nullptr;
  if (function.constant) {
    value = model.constant(function.name);
  } else {
    std::vector<Value> values;
    for (const Outcome &arg : args)
      values.push_back(arg.value);
    value = model.call(function.name, values);
  }
  if (!value) {
    reasons->add("the model gives no value for " + function.name);
    finish(Outcome::unknown());
    return;
  }
  finish(Outcome::of(*value));
}

void Evaluator::Machine::advanceLet(Frame &frame) {
  const auto &let = static_cast<const LetBinder &>(*frame.expression);
  if (hasResult && frame.passThrough) {
    finish(take());
    return;
  }
  if (hasResult)
    frame.args.push_back(take());
  if (frame.args.size() < let.bound.size()) {
    enter(*let.bound[frame.args.size()]);
    return;
  }
  // Parallel bindings: all were evaluated outside the let.
  for (Outcome &value : frame.args)
    bound.push_back(std::move(value));
  frame.entered = frame.args.size();
  frame.passThrough = true;
  enter(*let.body);
}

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
    PendingGuards &pending = *frame.guards;
    if (pending.values.size() < pending.guards.size()) {
      enter(*pending.guards[pending.values.size()].term);
      return;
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
    bool empty = false;
    for (std::size_t g = 0; g < pending.guards.size(); ++g) {
      const Guard &guard = pending.guards[g];
      const Outcome &value = pending.values[g];
      if (guard.variable != v || !value.known)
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
      std::int64_t limit = 0;
      if (__builtin_add_overflow(value.value.asInt(), guard.shift, &limit)) {
        empty = true; // beyond 64 bits on the empty side of the guard
        continue;
      }
      if (guard.kind == GuardKind::AtLeast)
        low = low ? std::max(*low, limit) : limit;
      else
        high = high ? std::min(*high, limit) : limit;
    }
    if (empty)
      continue; // no value passes: the domain stays empty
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

Evaluator::Evaluator(const Resolver::Benchmark &benchmark, const Model &model)
    : machine(std::make_unique<Machine>(benchmark, model)) {}

Evaluator::~Evaluator() = default;

void Evaluator::setStepLimit(std::uint64_t steps) {
  machine->stepLimit = steps;
}

Check Evaluator::check(const Expression &formula) {
  Check check;
  Outcome outcome = machine->run(formula, check);
  check.verdict = !outcome.known           ? Verdict::Unchecked
                  : outcome.value.asBool() ? Verdict::True
                                           : Verdict::False;
  return check;
}

bool Evaluator::value(const Expression &term, Value &result, Check &why) {
  Outcome outcome = machine->run(term, why);
  if (!outcome.known)
    return false;
  result = std::move(outcome.value);
  return true;
}

const Check *Evaluation::firstFalse() const {
  for (const Check &check : assumptions)
    if (check.verdict == Verdict::False)
      return &check;
  return formula.verdict == Verdict::False ? &formula : nullptr;
}

bool Evaluation::allTrue() const {
  for (const Check &check : assumptions)
    if (check.verdict != Verdict::True)
      return false;
  return formula.verdict == Verdict::True;
}

std::string Evaluation::summary() const {
  if (const Check *wrong = firstFalse()) {
    std::string where = wrong == &formula ? "the formula" : "an assumption";
    return where + " is false" +
           (wrong->line ? " (line " + std::to_string(wrong->line) + ")" : std::string());
  }
  if (allTrue())
    return "every assumption and the formula are true";
  std::size_t open = 0;
  std::size_t quantifiers = 0;
  auto count = [&](const Check &check) {
    if (check.verdict == Verdict::Unchecked) {
      ++open;
      quantifiers += check.uncheckedQuantifiers;
    }
  };
  for (const Check &check : assumptions)
    count(check);
  count(formula);
  return "no formula is false; " + std::to_string(open) + " left unchecked, with " +
         std::to_string(quantifiers) + " quantified formulas that could not be enumerated";
}

Evaluation evaluate(const Resolver::Benchmark &benchmark, const Model &model,
                    const AttributeLines *lines) {
  Evaluator evaluator(benchmark, model);
  std::vector<bool> isMacroAxiom(benchmark.assumptions.size(), false);
  for (const auto &macro : benchmark.macros)
    if (macro.axiom < isMacroAxiom.size())
      isMacroAxiom[macro.axiom] = true;
  Evaluation evaluation;
  for (std::size_t i = 0; i < benchmark.assumptions.size(); ++i) {
    if (isMacroAxiom[i])
      continue;
    Check check = evaluator.check(*benchmark.assumptions[i]);
    check.index = i;
    std::size_t ordinal = evaluation.assumptions.size();
    if (lines && ordinal < lines->assumptions.size())
      check.line = lines->assumptions[ordinal];
    evaluation.assumptions.push_back(std::move(check));
  }
  if (benchmark.formula) {
    evaluation.formula = evaluator.check(*benchmark.formula);
    evaluation.formula.index = benchmark.assumptions.size();
    if (lines)
      evaluation.formula.line = lines->formula;
  }
  return evaluation;
}

} // namespace Models

#include "model/EvaluationMachine.h"

#include "theories/TupleSortCtor.h"

namespace Models {

using SMTLibAbsyn::Expression;
using SMTLibAbsyn::FunctionApp;
using SMTLibAbsyn::LetBinder;
using SMTLibAbsyn::QuantifiedExpression;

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

} // namespace Models

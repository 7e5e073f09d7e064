#include "model/Evaluator.h"

#include "model/EvaluationMachine.h"

namespace Models {

using SMTLibAbsyn::Expression;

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

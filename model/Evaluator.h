#pragma once

#include "absyn/Expression.h"
#include "model/AttributeLines.h"
#include "model/Model.h"
#include "resolver/Benchmark.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Models {

enum class Verdict : std::uint8_t { True, False, Unchecked };

// The verdict on one assumption or on the formula.
struct Check {
  Verdict verdict = Verdict::Unchecked;
  // The quantified formulas (as written: one per occurrence in the input or
  // in a macro it calls) that could not be enumerated, as over Int without
  // a bound; with the verdict Unchecked, what kept it open.
  std::size_t uncheckedQuantifiers = 0;
  // Why a value was unknown, each reason once, in the order met: the
  // quantifiers' reasons, values the model lacks, overflow.
  std::vector<std::string> reasons;
  // Where the attribute stands in the input (0: not known).
  std::uint32_t line = 0;
  // Its place in the benchmark's assumptions (the formula: the count).
  std::size_t index = 0;
};

// The verdicts on a benchmark's own assumptions (macro definitions hold by
// construction and are left out) and on its formula.
struct Evaluation {
  std::vector<Check> assumptions;
  Check formula;

  // The first false assumption, else the formula if false; null if none.
  const Check *firstFalse() const;
  // Every assumption and the formula true.
  bool allTrue() const;
  // "true", "false at line 7", "unchecked: 2 quantified formulas ...": one
  // line for the whole benchmark.
  std::string summary() const;
};

// Evaluates terms of one benchmark under one model, in the meaning the
// axiom templates give the operations; the values those leave open come
// from the model. Three-valued: a subterm the model cannot decide is
// unknown, and a connective whose known arguments decide it is decided
// anyway (false and unknown is false). Quantifiers are enumerated over
// Bool, declared sorts of finite universe, small sets, maps and tuples of
// those, and over Int where a guard bounds the variable; any other is
// unknown. Works on an explicit stack: no call recursion over the term.
class Evaluator {
public:
  Evaluator(const Resolver::Benchmark &benchmark, const Model &model);
  ~Evaluator();
  Evaluator(const Evaluator &) = delete;
  Evaluator &operator=(const Evaluator &) = delete;

  // The verdict on a closed formula of the benchmark.
  Check check(const SMTLibAbsyn::Expression &formula);
  // The value of a closed term; false when it is unknown (reasons are
  // those of check).
  bool value(const SMTLibAbsyn::Expression &term, Value &result, Check &why);

  // Each check gives up, unchecked, after this many steps (a step is one
  // visit of a term); nested quantifiers multiply their cases.
  static constexpr std::uint64_t kDefaultStepLimit = 50'000'000;
  void setStepLimit(std::uint64_t steps);

  class Machine;

private:
  std::unique_ptr<Machine> machine;
};

// Every assumption and the formula of benchmark under model; lines (when
// given) place each in the input.
Evaluation evaluate(const Resolver::Benchmark &benchmark, const Model &model,
                    const AttributeLines *lines = nullptr);

} // namespace Models

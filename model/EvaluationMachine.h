#pragma once

// The evaluator's machine, shared by the files that implement it: the
// frames of the evaluation and the bound variables' values, both explicit
// stacks. A frame is an application, a let or a quantifier whose children
// are under way; variables and literals never get one.

#include "model/Evaluator.h"
#include "model/IntGuards.h"
#include "model/Operations.h"
#include "theories/TheorySortCtors.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Models {

// A quantifier's enumeration: the domain of each variable and the case
// being tried, the last variable fastest.
struct Cases {
  std::vector<std::vector<Value>> domains;
  std::vector<std::size_t> digits;
  bool anyUnknown = false;
};

// A quantifier whose Int variables wait for the values of their guards.
struct PendingGuards {
  std::vector<Guard> guards;
  std::vector<Outcome> values;
  std::vector<std::optional<std::vector<Value>>> domains; // the variables of other sorts
};

class Evaluator::Machine {
public:
  Machine(const Resolver::Benchmark &benchmark, const Model &model)
      : benchmark(benchmark), model(model), ctors(benchmark.theory->sortCtors()) {
    for (const auto &macro : benchmark.macros)
      if (macro.axiom < benchmark.assumptions.size())
        if (const SMTLibAbsyn::Expression *body =
                macroBody(*benchmark.assumptions[macro.axiom], *macro.function))
          macros[macro.function.get()] = body;
  }

  // Evaluates root with nothing in scope; reasons and unchecked
  // quantifiers are collected into check.
  Outcome run(const SMTLibAbsyn::Expression &root, Check &check);

  std::uint64_t stepLimit = kDefaultStepLimit;

private:
  // A term under way, in one of these states:
  // - an application: args holds the outcomes of its first arguments; and,
  //   or and implies stop after the first when it decides; an ite whose
  //   condition is known runs one branch as its own outcome (passThrough);
  //   a macro, its arguments done, enters them and runs its body
  //   (passThrough);
  // - a let: args holds its bound terms done so far; then it enters them
  //   and runs its body (passThrough);
  // - a quantifier: neither guards nor cases yet, it starts; with guards,
  //   it evaluates their terms one by one, its variables entered as
  //   unknowns; with cases, it runs its body on one case, the case's
  //   values entered, and moves on to the next when the body is done.
  struct Frame {
    const SMTLibAbsyn::Expression *expression;
    std::vector<Outcome> args;
    const FunctionInfo *function = nullptr;
    const SMTLibAbsyn::Expression *macro = nullptr;
    // Variables this frame has in scope on the bound stack.
    std::size_t entered = 0;
    // The outcome to come is the frame's own: the branch of an ite with a
    // known condition, the body of a let or of a macro.
    bool passThrough = false;
    std::unique_ptr<PendingGuards> guards;
    std::unique_ptr<Cases> cases;
  };

  static const SMTLibAbsyn::Expression *macroBody(const SMTLibAbsyn::Expression &axiom,
                                                  const SMTLibAbsyn::MonoFunction &function);
  const FunctionInfo &infoOf(const SMTLibAbsyn::FunctionApp &app);
  Operation operationOf(const CountingPtr<SMTLibAbsyn::FunctionApp> &app) {
    return infoOf(*app).operation;
  }

  void enter(const SMTLibAbsyn::Expression &expression);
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
  void unchecked(const SMTLibAbsyn::Expression &quantifier, const std::string &reason);
  void leave(std::size_t count) { bound.resize(bound.size() - count); }
  Outcome take() {
    hasResult = false;
    return std::move(result);
  }

  const Resolver::Benchmark &benchmark;
  const Model &model;
  const Theories::TheorySortCtors ctors;
  std::unordered_map<const SMTLibAbsyn::MonoFunction *, const SMTLibAbsyn::Expression *> macros;
  std::unordered_map<const SMTLibAbsyn::MonoFunction *, FunctionInfo> functions;

  std::vector<Frame> frames;
  // Values of the bound variables in scope, innermost last.
  std::vector<Outcome> bound;
  Outcome result;
  bool hasResult = false;
  Reasons *reasons = nullptr;
  std::set<const SMTLibAbsyn::Expression *> uncheckedQuantifiers;
};

} // namespace Models

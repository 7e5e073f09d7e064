#pragma once

#include "absyn/Expression.h"
#include "backend/FunctionContextComputer.h"
#include "resolver/TranslationObserver.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Theories {
class Theory;
} // namespace Theories

namespace SMTBackend {

// Walks each top-level expression once, right after its translation while
// its nodes are in the caches, and notes which subtrees reflection would
// give back as they are (the nodes' reflectionStatus), so that the
// reflection pass, which meets every node again only when it comes from
// memory, does not rebuild them. Every answer equals what reflection would
// find; the survey only finds it sooner.
class ExpressionSurvey : public Resolver::TranslationObserver {
public:
  void assumptionTranslated(const Resolver::Benchmark &benchmark, std::size_t index) override;
  void formulaTranslated(const Resolver::Benchmark &benchmark) override;

  // Gives every node of expression not yet surveyed its reflectionStatus.
  void survey(Theories::Theory &theory, const SMTLibAbsyn::Expression &expression);

private:
  // Where Bool occurs in a sort: what reflection changes in it.
  struct BoolOccurrence {
    CountingPtr<SMTLibAbsyn::Sort> sort; // keeps the key's address its own
    bool boolFree = false;               // no Bool anywhere in the sort
    bool argsBoolFree = false;           // no Bool inside its arguments
  };

  SMTLibAbsyn::Expression::ReflectionStatus statusOf(Theories::Theory &theory,
                                                     const SMTLibAbsyn::Expression &node);
  bool functionKeptByReflection(Theories::Theory &theory, const SMTLibAbsyn::FunctionApp &app);
  BoolOccurrence &factsOf(const SMTLibAbsyn::Sort *sort);
  BoolOccurrence &addFacts(const SMTLibAbsyn::Sort *sort);

  std::unordered_map<const SMTLibAbsyn::Sort *, BoolOccurrence> sorts;

  struct Frame {
    const SMTLibAbsyn::Expression *node;
    unsigned nextChild;
  };
  std::vector<Frame> stack;
  FunctionContextComputer contexts;
};

} // namespace SMTBackend

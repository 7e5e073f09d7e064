#pragma once

#include "absyn/Expression.h"
#include "backend/RecentSorts.h"
#include "resolver/TranslationObserver.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Theories {
class Theory;
} // namespace Theories

namespace SMTBackend {

// Walks each top-level expression once, right after its translation while
// its nodes are in the caches, and notes what lets the writer skip work on
// it later, when every node would have to come from memory again:
// - which subtrees reflection would give back as they are (the nodes'
//   reflectionStatus), so that the reflection pass does not rebuild them;
// - which assumptions, given back whole, hold no sort object that an
//   earlier such assumption did not hold: the declaring sort pass has
//   handled all of their sorts by the time it reaches them.
// Every answer equals what the passes would find; the survey only finds
// it sooner.
class ExpressionSurvey : public Resolver::TranslationObserver {
public:
  void assumptionTranslated(const Resolver::Benchmark &benchmark, std::size_t index) override;
  void formulaTranslated(const Resolver::Benchmark &benchmark) override;

  // Whether assumption number index, when it is still the expression
  // surveyed there, holds only sort objects held by the unchanged
  // assumptions before it.
  bool sortsMetBefore(std::size_t index, const SMTLibAbsyn::Expression *assumption) const;

  // Gives every node of expression not yet surveyed its reflectionStatus.
  // Returns whether all sort objects of the expression were met in
  // assumptions noted by noteSortsMet; false when it cannot tell.
  bool survey(Theories::Theory &theory, const SMTLibAbsyn::Expression &expression);
  // Counts the sorts of the expression last surveyed as met.
  void noteSortsMet();

private:
  struct SortFacts {
    CountingPtr<SMTLibAbsyn::Sort> sort; // keeps the key's address its own
    bool boolFree = false;               // no Bool anywhere in the sort
    bool argsBoolFree = false;           // no Bool inside its arguments
    bool met = false;                    // held by a noted assumption
    std::uint64_t pendingIn = 0;         // the survey that listed it as new
  };

  SMTLibAbsyn::Expression::ReflectionStatus statusOf(Theories::Theory &theory,
                                                     const SMTLibAbsyn::Expression &node);
  bool functionKeptByReflection(Theories::Theory &theory, const SMTLibAbsyn::FunctionApp &app);
  SortFacts &factsOf(const SMTLibAbsyn::Sort *sort);
  SortFacts &addFacts(const SMTLibAbsyn::Sort *sort);
  void noteSort(const SMTLibAbsyn::Sort *sort);
  void noteSortsOf(const SMTLibAbsyn::Expression &node);

  std::unordered_map<const SMTLibAbsyn::Sort *, SortFacts> sorts;
  RecentSorts<std::pair<const SMTLibAbsyn::Sort *, SortFacts *>> recentSorts;

  struct Frame {
    const SMTLibAbsyn::Expression *node;
    unsigned nextChild;
  };
  std::vector<Frame> stack;
  std::uint64_t surveySerial = 0;
  std::vector<SortFacts *> newSorts; // of the current survey, not yet met
  bool sortsComplete = true;         // every sort of the current survey listed

  struct AssumptionFacts {
    const SMTLibAbsyn::Expression *assumption = nullptr;
    bool sortsMetBefore = false;
  };
  std::vector<AssumptionFacts> assumptions;
};

} // namespace SMTBackend

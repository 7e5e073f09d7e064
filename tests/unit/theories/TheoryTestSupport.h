#pragma once

// Terms translated in a real logic, a text form of typed expressions, and a
// visitor that records which of its slots a theory called.

#include "absyn/Expression.h"
#include "resolver/Benchmark.h"
#include "theories/FunctionVisitor.h"
#include "theories/Theory.h"

#include <string>
#include <vector>

namespace TheoryTestSupport {

// What a term of the input becomes in a logic.
struct Translation {
  CountingPtr<Resolver::Benchmark> benchmark;
  CountingPtr<SMTLibAbsyn::Expression> term; // null after an error
  std::string error;                         // first line of the message
  std::string fullError;                     // the whole message
};

// Translates the formula (= TERM TERM) of a benchmark of the given logic
// with the given :extrasorts and :extrafuns entries (either may be empty)
// and returns the first TERM.
Translation translate(const std::string &logic, const std::string &extraSorts,
                      const std::string &extraFuns, const std::string &term);

// (f (g 1) #0): applications by their function's name, variables by index.
std::string show(const CountingPtr<SMTLibAbsyn::Expression> &expression);

// The first application of the function named name (in identifier text
// form) met in preorder; null when there is none.
CountingPtr<SMTLibAbsyn::FunctionApp>
firstApplicationOf(const CountingPtr<SMTLibAbsyn::Expression> &expression, const std::string &name);

// Records the name of every slot called.
class RecordingVisitor : public Theories::FunctionVisitor {
public:
  std::vector<std::string> calls;

  void visitFunction(const App &) override { calls.push_back("visitFunction"); }
#define RECORD_SLOT(slot)                                                                          \
  void slot(const App &) override {                                                                \
    calls.push_back(#slot);                                                                        \
  }
  RECORD_SLOT(visitTrue)
  RECORD_SLOT(visitFalse)
  RECORD_SLOT(visitNot)
  RECORD_SLOT(visitImplies)
  RECORD_SLOT(visitAnd)
  RECORD_SLOT(visitOr)
  RECORD_SLOT(visitXor)
  RECORD_SLOT(visitEq)
  RECORD_SLOT(visitIte)
  RECORD_SLOT(visitDistinct)
  RECORD_SLOT(visitNeg)
  RECORD_SLOT(visitMinus)
  RECORD_SLOT(visitPlus)
  RECORD_SLOT(visitTimes)
  RECORD_SLOT(visitLeq)
  RECORD_SLOT(visitLt)
  RECORD_SLOT(visitGeq)
  RECORD_SLOT(visitGt)
  RECORD_SLOT(visitEmptySet)
  RECORD_SLOT(visitInsert)
  RECORD_SLOT(visitIn)
  RECORD_SLOT(visitSubset)
  RECORD_SLOT(visitUnion)
  RECORD_SLOT(visitInter)
  RECORD_SLOT(visitSetminus)
  RECORD_SLOT(visitCard)
  RECORD_SLOT(visitNil)
  RECORD_SLOT(visitCons)
  RECORD_SLOT(visitHead)
  RECORD_SLOT(visitTail)
  RECORD_SLOT(visitAppend)
  RECORD_SLOT(visitLength)
  RECORD_SLOT(visitNth)
  RECORD_SLOT(visitEmptyMap)
  RECORD_SLOT(visitApply)
  RECORD_SLOT(visitOverwrite)
  RECORD_SLOT(visitDomain)
  RECORD_SLOT(visitRange)
  RECORD_SLOT(visitRestrict)
  RECORD_SLOT(visitSubtract)
  RECORD_SLOT(visitTuple)
  RECORD_SLOT(visitProject)
  RECORD_SLOT(visitProduct)
  RECORD_SLOT(visitInds)
  RECORD_SLOT(visitElems)
#undef RECORD_SLOT
};

// The slots the benchmark's theory calls for expression, an application:
// exactly one name when dispatch is right.
std::vector<std::string> slotsFor(Theories::Theory &theory,
                                  const CountingPtr<SMTLibAbsyn::Expression> &expression);

// One row of a resolution table: a term, what it translates to, its sort
// and the slot its outermost application reaches; or the error it raises.
struct ResolutionCase {
  std::string term;
  std::string shape; // show() of the translation, or the expected error
  std::string sort;  // empty for an error
  std::string slot;  // empty for an error or a term that is no application
};

// Checks every row in the logic, with the given declarations.
void checkResolutions(const std::string &logic, const std::string &extraSorts,
                      const std::string &extraFuns, const std::vector<ResolutionCase> &cases);

} // namespace TheoryTestSupport

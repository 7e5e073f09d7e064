#include "solve/Judgement.h"
#include "solve/Tally.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Solve::Answer;
using Solve::ExitStatus;
using Solve::Outcome;
using Solve::SolverReport;

struct JudgementCase {
  std::vector<SolverReport> reports;
  Answer answer;
  const char *solver;
  const char *note;
};

TEST(Judgement, AnswerFromOutcomes) {
  const JudgementCase cases[] = {
      // the earliest definitive answer, whatever the order of the table
      {{{"z3", Outcome::Stopped, 0.5, "", 2},
        {"cvc5", Outcome::Unsat, 0.2, "", 1},
        {"cvc5-native", Outcome::Unknown, 0.1, "", 0}},
       Answer::Unsat,
       "cvc5",
       ""},
      {{{"z3", Outcome::Sat, 0.5, "", 1}, {"cvc5", Outcome::Sat, 0.2, "", 1}},
       Answer::Sat,
       "z3",
       ""},
      // an answer is an answer even where another solver failed
      {{{"z3", Outcome::Error, 0.1, "z3: exit status 1", 0}, {"cvc5", Outcome::Sat, 0.2, "", 1}},
       Answer::Sat,
       "cvc5",
       ""},
      {{{"z3", Outcome::Sat, 0.5, "", 1}, {"cvc5", Outcome::Unsat, 0.2, "", 0}},
       Answer::Conflict,
       "cvc5",
       "SOUNDNESS PROBLEM: solvers disagree: z3 says sat, cvc5 says unsat"},
      // without an answer: a failure, then a timeout, then unknown
      {{{"z3", Outcome::Timeout, 10, "", 2},
        {"cvc5", Outcome::Error, 0.1, "tarnwick: Error: x is not declared", 0},
        {"cvc5-native", Outcome::Unknown, 0.2, "", 1}},
       Answer::Error,
       "cvc5",
       "tarnwick: Error: x is not declared"},
      {{{"z3", Outcome::Timeout, 10, "", 1}, {"cvc5", Outcome::Unknown, 0.3, "", 0}},
       Answer::Timeout,
       "",
       ""},
      {{{"z3", Outcome::Unknown, 1, "z3: out of memory", 1},
        {"cvc5", Outcome::Unknown, 0.3, "", 0}},
       Answer::Unknown,
       "cvc5",
       ""},
  };
  for (const JudgementCase &c : cases) {
    Solve::BenchmarkResult result = Solve::judge("b.smt", c.reports);
    EXPECT_EQ(result.answer, c.answer) << c.note;
    EXPECT_EQ(result.solver, c.solver) << c.note;
    EXPECT_EQ(result.note, c.note);
    EXPECT_EQ(result.reports.size(), c.reports.size());
  }
  EXPECT_EQ(Solve::judge(
                "b", {{"z3", Outcome::Timeout, 10, "", 1}, {"cvc5", Outcome::Unknown, 0.3, "", 0}})
                .seconds,
            10);
}

Solve::BenchmarkResult resultOf(Answer answer, Solve::ExpectedStatus expected, bool checked) {
  Solve::BenchmarkResult result;
  result.answer = answer;
  result.expected = expected;
  result.checked = checked;
  return result;
}

TEST(Tally, HighestStatusThatApplies) {
  using Solve::ExpectedStatus;
  struct Case {
    std::vector<Solve::BenchmarkResult> results;
    ExitStatus status;
  };
  const auto sat = resultOf(Answer::Sat, ExpectedStatus::Sat, true);
  const auto unsatUnchecked = resultOf(Answer::Unsat, ExpectedStatus::Sat, false);
  const auto timeout = resultOf(Answer::Timeout, ExpectedStatus::Sat, true);
  const auto unknown = resultOf(Answer::Unknown, ExpectedStatus::Absent, false);
  const auto error = resultOf(Answer::Error, ExpectedStatus::Absent, false);
  const auto wrong = resultOf(Answer::Unsat, ExpectedStatus::Sat, true);
  const auto conflict = resultOf(Answer::Conflict, ExpectedStatus::Sat, true);
  const Case cases[] = {
      {{sat, unsatUnchecked}, ExitStatus::AllAnswered},
      {{sat, unknown}, ExitStatus::NotAnswered},
      {{timeout, sat}, ExitStatus::NotAnswered},
      {{timeout, error, sat}, ExitStatus::Failed},
      {{error, wrong, timeout}, ExitStatus::Wrong},
      {{wrong, conflict, error}, ExitStatus::Conflict},
  };
  for (const Case &c : cases) {
    Solve::Tally tally;
    for (const auto &result : c.results)
      tally.add(result);
    EXPECT_EQ(tally.exitStatus(), c.status) << c.results.size();
    EXPECT_EQ(tally.benchmarks(), static_cast<int>(c.results.size()));
  }
  Solve::Tally tally;
  for (const auto &result : {sat, wrong, wrong, conflict, timeout})
    tally.add(result);
  EXPECT_EQ(tally.wrongAnswers(), 2);
  EXPECT_EQ(tally.count(Answer::Unsat), 2);
  EXPECT_EQ(tally.count(Answer::Conflict), 1);
}

} // namespace

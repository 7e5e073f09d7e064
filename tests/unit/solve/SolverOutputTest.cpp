#include "solve/SolverOutput.h"

#include <gtest/gtest.h>

namespace {

using Solve::Outcome;

struct OutputCase {
  const char *output;
  bool ended;
  Outcome outcome;
  const char *note;
};

TEST(SolverOutput, AnswerLines) {
  const OutputCase cases[] = {
      {"", false, Outcome::Running, ""},
      {"", true, Outcome::Running, ""},
      {"sat\n", false, Outcome::Sat, ""},
      {"unsat\r\n", false, Outcome::Unsat, ""},
      {"  unknown  \n", false, Outcome::Unknown, ""},
      // an unfinished line may still grow ("sat" into "saturated", say)
      {"unsat", false, Outcome::Running, ""},
      {"unsat", true, Outcome::Unsat, ""},
      {"\n\nsuccess\nsat\n", false, Outcome::Sat, ""},
      {"sat\n(error \"model is not available\")\n", true, Outcome::Sat, ""},
      {"(error \"line 3 column 1: unknown constant x\")\nsat\n", true, Outcome::Error,
       "(error \"line 3 column 1: unknown constant x\")"},
      {"(error \"out of memory\")\n", true, Outcome::Unknown, "out of memory"},
      {"saturated\n", true, Outcome::Running, ""},
      {"timeout\n", true, Outcome::Running, ""},
  };
  for (const OutputCase &c : cases) {
    Solve::Verdict verdict = Solve::verdictOfOutput(c.output, c.ended);
    EXPECT_EQ(verdict.outcome, c.outcome) << c.output;
    EXPECT_EQ(verdict.note, c.note) << c.output;
  }
}

TEST(SolverOutput, StatedStatusContradicted) {
  const char *aborted = "Fatal failure within void f() at x.cpp:73\n"
                        "Expected result sat but got unsat\n";
  EXPECT_EQ(Solve::verdictOfDiagnostics(aborted).outcome, Outcome::Unsat);
  EXPECT_EQ(Solve::verdictOfDiagnostics("Expected result unsat but got sat").outcome, Outcome::Sat);
  EXPECT_EQ(Solve::verdictOfDiagnostics("Expected result sat but got nothing\n").outcome,
            Outcome::Running);
  EXPECT_EQ(Solve::verdictOfDiagnostics("warning: sat\n").outcome, Outcome::Running);
}

TEST(SolverOutput, ErrorLineAndMemory) {
  EXPECT_EQ(Solve::errorLineOf("The banner\n(web)\nError: The symbol x is not declared\n  in x\n"),
            "Error: The symbol x is not declared");
  EXPECT_EQ(Solve::errorLineOf("banner\nerror: syntax error\nError: Parsing failed\n"),
            "error: syntax error");
  EXPECT_EQ(Solve::errorLineOf("smt1to2: line 2: unexpected end of input\n\n"),
            "smt1to2: line 2: unexpected end of input");
  EXPECT_EQ(Solve::errorLineOf(""), "");
  EXPECT_EQ(Solve::errorLineOf(std::string(1000, 'x')).size(), 303u);

  EXPECT_TRUE(Solve::reportsOutOfMemory("terminate called after 'std::bad_alloc'"));
  EXPECT_TRUE(Solve::reportsOutOfMemory("(error \"out of memory\")"));
  EXPECT_FALSE(Solve::reportsOutOfMemory("Segmentation fault"));
}

} // namespace

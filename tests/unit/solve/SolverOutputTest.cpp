#include "solve/SolverOutput.h"

#include "driver/Version.h"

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

TEST(SolverOutput, MessageKeepsEveryLineFromTheErrorOn) {
  struct Case {
    std::string messages;
    std::string message;
  };
  const std::string banner =
      std::string(Version::kBannerLine.data()) + Version::kWebAddressLine.data();
  std::string manyLines;
  for (int i = 1; i <= 30; ++i)
    manyLines += "line " + std::to_string(i) + "\n";
  const Case cases[] = {
      {banner + "error: syntax error\n  at line 2, column 1: found end of input\n"
                "  hint: write it so\nError: Parsing failed\n",
       "error: syntax error\nat line 2, column 1: found end of input\nhint: write it so\n"
       "Error: Parsing failed"},
      {banner + "Error: The symbol x is not declared\n  in x \n\n  at line 1, column 51\r\n",
       "Error: The symbol x is not declared\nin x\nat line 1, column 51"},
      {"Ignoring :status sat\nError opening input file.\ncannot open a.smt: No such file\n",
       "Error opening input file.\ncannot open a.smt: No such file"},
      // without an error line, every line but the banner
      {banner + "fatal error - scanner input buffer overflow\n",
       "fatal error - scanner input buffer overflow"},
      {"terminate called after throwing 'std::logic_error'\n  what():  bad\n",
       "terminate called after throwing 'std::logic_error'\nwhat():  bad"},
      {"smt1to2: line 2: unexpected end of input\n\n", "smt1to2: line 2: unexpected end of input"},
      {banner, ""},
      {"", ""},
      {"  \n\t\n", ""},
      {std::string(1000, 'x'), std::string(300, 'x') + "..."},
      // a long message keeps its start, or its end when it has no error line
      {"error: first\n" + manyLines,
       "error: first\nline 1\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7\nline 8\n"
       "line 9\nline 10\nline 11\nline 12\nline 13\nline 14\nline 15\nline 16\nline 17\n"
       "line 18\n(12 more lines)"},
      {manyLines,
       "(11 lines before)\nline 12\nline 13\nline 14\nline 15\nline 16\nline 17\nline 18\n"
       "line 19\nline 20\nline 21\nline 22\nline 23\nline 24\nline 25\nline 26\nline 27\n"
       "line 28\nline 29\nline 30"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Solve::messageOf(c.messages), c.message) << c.messages;
}

TEST(SolverOutput, OutOfMemoryMessages) {
  const char *reported[] = {
      "terminate called after 'std::bad_alloc'", "(error \"out of memory\")",
      ("z3: error while loading shared libraries: libstdc++.so.6: failed to map segment from "
       "shared object"),
      "mmap: Cannot allocate memory"};
  for (const char *text : reported)
    EXPECT_TRUE(Solve::reportsOutOfMemory(text)) << text;
  EXPECT_FALSE(Solve::reportsOutOfMemory("Segmentation fault"));
  EXPECT_FALSE(Solve::reportsOutOfMemory("error: memory model not supported"));
}

} // namespace

#include "solve/ResultFormat.h"

#include <gtest/gtest.h>

namespace {

using Solve::Answer;
using Solve::ExpectedStatus;
using Solve::Format;
using Solve::Outcome;

Solve::BenchmarkResult wrongAnswer() {
  Solve::BenchmarkResult result;
  result.file = "lists/a.smt";
  result.answer = Answer::Sat;
  result.seconds = 1.23456;
  result.solver = "z3";
  result.checked = true;
  result.expected = ExpectedStatus::Unsat;
  result.reports = {{"z3", Outcome::Sat, 1.23456, "", 0},
                    {"cvc5", Outcome::Error, 0.5, "cvc5: (error \"x\")\t!", 0}};
  return result;
}

Solve::BenchmarkResult timedOut() {
  Solve::BenchmarkResult result;
  result.file = "b.smt";
  result.answer = Answer::Timeout;
  result.seconds = 10.004;
  result.reports = {{"z3", Outcome::Timeout, 10.004, "", 0}};
  return result;
}

TEST(ResultFormat, TextPadsColumnsAndSaysWrongFirst) {
  Solve::ResultFormat text(Format::Text, 12);
  EXPECT_EQ(
      text.line(wrongAnswer()),
      "lists/a.smt   sat         1.23 s  z3           WRONG: the benchmark's :status is unsat\n");
  EXPECT_EQ(text.line(timedOut()), "b.smt         timeout    10.00 s  -\n");

  Solve::Tally tally;
  tally.add(wrongAnswer());
  tally.add(timedOut());
  EXPECT_EQ(text.summary(tally, true),
            "2 benchmarks: 1 sat, 0 unsat, 0 unknown, 1 timeout, 0 error; 1 wrong\n");
  Solve::BenchmarkResult conflict = timedOut();
  conflict.answer = Answer::Conflict;
  tally.add(conflict);
  EXPECT_EQ(text.summary(tally, false),
            "3 benchmarks: 1 sat, 0 unsat, 0 unknown, 1 timeout, 0 error, 1 conflict\n");
  EXPECT_EQ(Solve::ResultFormat(Format::Tsv, 0).summary(tally, true), "");
  EXPECT_EQ(Solve::ResultFormat(Format::Json, 0).summary(tally, true), "");
}

TEST(ResultFormat, TsvColumns) {
  Solve::ResultFormat tsv(Format::Tsv, 99);
  EXPECT_EQ(tsv.line(wrongAnswer()),
            "lists/a.smt\tsat\t1.235\tz3\tunsat\twrong\tz3=sat,cvc5=error\t"
            "WRONG: the benchmark's :status is unsat\n");
  EXPECT_EQ(tsv.line(timedOut()), "b.smt\ttimeout\t10.004\t-\t-\t-\tz3=timeout\t-\n");
  Solve::BenchmarkResult noted = timedOut();
  noted.note = "a\tb\nc";
  EXPECT_EQ(tsv.line(noted), "b.smt\ttimeout\t10.004\t-\t-\t-\tz3=timeout\ta b | c\n");
}

TEST(ResultFormat, JsonLines) {
  Solve::ResultFormat json(Format::Json, 0);
  EXPECT_EQ(json.line(wrongAnswer()),
            "{\"file\":\"lists/a.smt\",\"answer\":\"sat\",\"seconds\":1.235,\"solver\":\"z3\","
            "\"expected\":\"unsat\",\"check\":\"wrong\","
            "\"note\":[\"WRONG: the benchmark's :status is unsat\"],\"solvers\":["
            "{\"solver\":\"z3\",\"outcome\":\"sat\",\"seconds\":1.235,\"note\":[]},"
            "{\"solver\":\"cvc5\",\"outcome\":\"error\",\"seconds\":0.500,"
            "\"note\":[\"cvc5: (error \\\"x\\\")\\t!\"]}]}\n");
  EXPECT_EQ(json.line(timedOut()),
            "{\"file\":\"b.smt\",\"answer\":\"timeout\",\"seconds\":10.004,\"solver\":null,"
            "\"expected\":null,\"check\":null,\"note\":[],\"solvers\":["
            "{\"solver\":\"z3\",\"outcome\":\"timeout\",\"seconds\":10.004,\"note\":[]}]}\n");
}

// A message of several lines: joined on the one line of text and tsv, a list in json; the
// first line stays first, after what a wrong answer puts before it.
TEST(ResultFormat, NoteOfSeveralLines) {
  Solve::BenchmarkResult failed = timedOut();
  failed.answer = Answer::Error;
  failed.solver = "z3";
  failed.note = "tarnwick: error: syntax error\nat line 2, column 1\nError: Parsing failed";
  failed.reports = {{"z3", Outcome::Error, 0.5, failed.note, 0}};
  EXPECT_EQ(Solve::ResultFormat(Format::Text, 5).line(failed),
            "b.smt  error      10.00 s  z3           tarnwick: error: syntax error | "
            "at line 2, column 1 | Error: Parsing failed\n");
  EXPECT_EQ(Solve::ResultFormat(Format::Tsv, 0).line(failed),
            "b.smt\terror\t10.004\tz3\t-\t-\tz3=error\ttarnwick: error: syntax error | "
            "at line 2, column 1 | Error: Parsing failed\n");
  const char *lines = "[\"tarnwick: error: syntax error\",\"at line 2, column 1\","
                      "\"Error: Parsing failed\"]";
  EXPECT_EQ(Solve::ResultFormat(Format::Json, 0).line(failed),
            std::string("{\"file\":\"b.smt\",\"answer\":\"error\",\"seconds\":10.004,"
                        "\"solver\":\"z3\",\"expected\":null,\"check\":null,\"note\":") +
                lines +
                ",\"solvers\":[{\"solver\":\"z3\",\"outcome\":\"error\","
                "\"seconds\":0.500,\"note\":" +
                lines + "}]}\n");

  Solve::BenchmarkResult wrong = wrongAnswer();
  wrong.note = "z3: first\nsecond";
  EXPECT_EQ(Solve::ResultFormat(Format::Tsv, 0).line(wrong),
            "lists/a.smt\tsat\t1.235\tz3\tunsat\twrong\tz3=sat,cvc5=error\t"
            "WRONG: the benchmark's :status is unsat; z3: first | second\n");
}

TEST(ResultFormat, JsonStringKeepsUtf8AndReplacesTheRest) {
  struct Case {
    std::string text;
    const char *json;
  };
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"q\"b\\", "\"q\\\"b\\\\\""},
      {std::string("\x01\x1f\x7f\r", 4), "\"\\u0001\\u001f\\u007f\\r\""},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82",
       "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82\""},
      {"\xff", "\"\\ufffd\""},
      {"a\xc3", "\"a\\ufffd\""},
      {"\xc0\xaf", "\"\\ufffd\\ufffd\""},            // overlong
      {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""}, // surrogate
      {"\xe2\x28\xa1", "\"\\ufffd(\\ufffd\""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Solve::jsonString(c.text), c.json) << c.text;
}

} // namespace

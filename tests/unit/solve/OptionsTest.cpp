#include "solve/Options.h"

#include "solve/SolverTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Solve::Format;
using Solve::Options;
using Solve::parseOptions;

TEST(Options, DefaultsAndValues) {
  Options plain = parseOptions({"a.smt"}).options;
  EXPECT_EQ(plain.files, std::vector<std::string>{"a.smt"});
  EXPECT_EQ(plain.timeoutSeconds, 10);
  EXPECT_EQ(plain.memoryMegabytes, 4096u);
  EXPECT_TRUE(plain.solvers.empty());
  EXPECT_EQ(plain.format, Format::Text);
  EXPECT_FALSE(plain.waitForAll || plain.checkStatus);
  EXPECT_EQ(plain.jobs, 0u);

  auto parsed =
      parseOptions({"--timeout", "0.5", "a.smt", "--memory=0", "--solvers", "cvc5,z3,cvc5",
                    "--format=json", "--all", "--check-status", "--tarnwick", "t", "--smt1to2=c",
                    "--solver-command", "z3=fake answer sat", "--jobs", "3", "b.smt"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const Options &o = parsed.options;
  EXPECT_EQ(o.files, (std::vector<std::string>{"a.smt", "b.smt"}));
  EXPECT_EQ(o.timeoutSeconds, 0.5);
  EXPECT_EQ(o.memoryMegabytes, 0u);
  EXPECT_EQ(o.solvers, (std::vector<std::string>{"cvc5", "z3"}));
  EXPECT_EQ(o.format, Format::Json);
  EXPECT_TRUE(o.waitForAll && o.checkStatus);
  EXPECT_EQ(o.tarnwick, "t");
  EXPECT_EQ(o.smt1to2, "c");
  EXPECT_EQ(o.jobs, 3u);
  ASSERT_EQ(o.solverCommands.size(), 1u);
  EXPECT_EQ(o.solverCommands[0].first, "z3");
  EXPECT_EQ(o.solverCommands[0].second, "fake answer sat");
}

TEST(Options, DoubleDashMakesFilesAndHelpWinsOverFilesNotErrors) {
  auto parsed = parseOptions({"--", "--all", "-h", "-"});
  ASSERT_TRUE(parsed.ok());
  EXPECT_EQ(parsed.options.files, (std::vector<std::string>{"--all", "-h", "-"}));
  EXPECT_FALSE(parsed.options.waitForAll);

  EXPECT_EQ(parseOptions({"a.smt", "-h"}).options.action, Solve::Action::Help);
  EXPECT_EQ(parseOptions({"--help"}).options.action, Solve::Action::Help);
  EXPECT_EQ(parseOptions({"--version"}).options.action, Solve::Action::Version);
  EXPECT_EQ(parseOptions({"-h", "--version"}).options.action, Solve::Action::Help);
  // As in tarnwick and smt1to2, wherever the error stands.
  EXPECT_EQ(parseOptions({"--version", "--bogus"}).error, "unknown option '--bogus'");
  EXPECT_EQ(parseOptions({"--help", "--timeout=0"}).error,
            "--timeout: '0' is not a number of seconds above 0 and at most 86400");
  EXPECT_EQ(parseOptions({"-", "--help"}).error,
            "'-': benchmarks are read from files, not from standard input");
}

struct BadCase {
  std::vector<std::string> arguments;
  const char *error;
};

TEST(Options, UsageErrors) {
  const BadCase cases[] = {
      {{}, "no benchmark file given"},
      {{"--all"}, "no benchmark file given"},
      {{"--bogus", "a.smt"}, "unknown option '--bogus'"},
      {{"-q", "a.smt"}, "unknown option '-q'"},
      {{"--all=yes", "a.smt"}, "--all takes no value"},
      {{"--bogus", "--timeout=0", "a.smt"}, "unknown option '--bogus'"},
      {{"-", "a.smt"}, "'-': benchmarks are read from files, not from standard input"},
      {{"a.smt", "--timeout"}, "--timeout needs a value"},
      {{"--timeout", "0", "a.smt"},
       "--timeout: '0' is not a number of seconds above 0 and at most 86400"},
      {{"--timeout=1e9", "a.smt"},
       "--timeout: '1e9' is not a number of seconds above 0 and at most 86400"},
      {{"--timeout=nan", "a.smt"},
       "--timeout: 'nan' is not a number of seconds above 0 and at most 86400"},
      {{"--timeout=5s", "a.smt"},
       "--timeout: '5s' is not a number of seconds above 0 and at most 86400"},
      {{"--memory", "-1", "a.smt"}, "--memory: '-1' is not a number of megabytes (0 for no limit)"},
      {{"--memory", "99999999999999999999", "a.smt"},
       "--memory: '99999999999999999999' is not a number of megabytes (0 for no limit)"},
      {{"--format", "xml", "a.smt"}, "--format: 'xml' is not one of text, tsv, json"},
      {{"--solvers", "z3,yices", "a.smt"},
       "--solvers: 'yices' is not a solver (z3, cvc5, cvc5-native, cvc5-native-fmf)"},
      {{"--solvers=", "a.smt"},
       "--solvers: '' is not a solver (z3, cvc5, cvc5-native, cvc5-native-fmf)"},
      {{"--solver-command", "yices=yices", "a.smt"},
       "--solver-command: 'yices=yices' is not NAME=COMMAND with NAME one of z3, cvc5, "
       "cvc5-native, cvc5-native-fmf"},
      {{"--solver-command", "z3", "a.smt"},
       "--solver-command: 'z3' is not NAME=COMMAND with NAME one of z3, cvc5, cvc5-native, "
       "cvc5-native-fmf"},
      {{"--solver-command", "z3=  ", "a.smt"}, "--solver-command: no command for z3"},
      {{"--tarnwick=", "a.smt"}, "--tarnwick: no path given"},
      {{"--jobs", "0", "a.smt"},
       "--jobs: '0' is not a number of benchmarks above 0 and at most 1024"},
      {{"--jobs=-1", "a.smt"},
       "--jobs: '-1' is not a number of benchmarks above 0 and at most 1024"},
      {{"--jobs=+2", "a.smt"},
       "--jobs: '+2' is not a number of benchmarks above 0 and at most 1024"},
      {{"--jobs=2x", "a.smt"},
       "--jobs: '2x' is not a number of benchmarks above 0 and at most 1024"},
      {{"--jobs=1025", "a.smt"},
       "--jobs: '1025' is not a number of benchmarks above 0 and at most 1024"},
      {{"--jobs=99999999999", "a.smt"},
       "--jobs: '99999999999' is not a number of benchmarks above 0 and at most 1024"},
      {{"a.smt", "--jobs"}, "--jobs needs a value"},
  };
  for (const BadCase &c : cases) {
    auto parsed = parseOptions(c.arguments);
    std::string shown;
    for (const std::string &a : c.arguments)
      shown += "[" + a + "]";
    EXPECT_EQ(parsed.error, c.error) << shown;
  }
}

TEST(Options, HelpNamesEveryOptionAndExitStatus) {
  std::string help = Solve::helpText();
  for (const char *word : {"--timeout", "--memory", "--solvers", "--solver-command", "--all",
                           "--check-status", "--format", "--jobs", "--tarnwick", "--smt1to2",
                           "--help", "--version", "conflict", "\n  5  "})
    EXPECT_NE(help.find(word), std::string::npos) << word;
  for (const Solve::Solver &solver : Solve::knownSolvers())
    EXPECT_NE(help.find(solver.name), std::string::npos) << solver.name;
}

} // namespace

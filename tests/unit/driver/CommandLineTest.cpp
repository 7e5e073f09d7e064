// Both programs' command lines, read by the one parser through their own tables; tarnwick's
// target from the table of targets.
#include "converter/Smt1to2Options.h"
#include "driver/CommandLine.h"
#include "driver/TarnwickOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Expected {
  bool help = false;
  bool version = false;
  bool quiet = false;
  const char *target = "auflia";
  bool listTargets = false;
  const char *inputPath = "(standard input)";
  const char *error = "";
};

struct Case {
  const ProgramSpec *program;
  std::vector<std::string> arguments;
  Expected expected;
};

// The parsed line, with the input as a text: "(standard input)" for none, and the target's
// name (the converter's is always the default: it has none).
struct Parsed {
  CommandLine line;
  std::string input;
  std::string target = "auflia";
  bool listTargets = false;
};

Parsed parse(const ProgramSpec &program, std::vector<std::string> arguments) {
  std::vector<char *> argv{const_cast<char *>("prog")};
  for (std::string &argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(argv.size()) - 1;
  Parsed parsed;
  if (&program == &tarnwickProgram()) {
    TarnwickCommandLine tarnwick = parseTarnwickCommandLine(argc, argv.data());
    parsed.line = tarnwick.line;
    parsed.target = tarnwick.target->name;
    parsed.listTargets = tarnwick.listTargets;
  } else {
    parsed.line = parseCommandLine(program, argc, argv.data());
  }
  parsed.input = parsed.line.inputPath ? parsed.line.inputPath : "(standard input)";
  parsed.line.inputPath = nullptr; // it points into the arguments, gone on return
  return parsed;
}

std::string shown(const std::vector<std::string> &arguments) {
  std::string text;
  for (const std::string &argument : arguments)
    text += "[" + argument + "]";
  return text;
}

const ProgramSpec *const kT = &tarnwickProgram();
const ProgramSpec *const kC = &kSmt1to2Program;
constexpr const char *kCvc5 = "cvc5";

const Case kCases[] = {
    // what each option sets, and where the input comes from
    {kT, {}, {}},
    {kT, {"a.smt"}, {.inputPath = "a.smt"}},
    {kT, {"-"}, {}},
    {kT, {""}, {.inputPath = ""}},
    {kT, {"-h"}, {.help = true}},
    {kT, {"--help"}, {.help = true}},
    {kT, {"--version"}, {.version = true}},
    {kT, {"-q", "a.smt"}, {.quiet = true, .inputPath = "a.smt"}},
    {kT, {"a.smt", "--quiet"}, {.quiet = true, .inputPath = "a.smt"}},
    {kT, {"--target", "cvc5", "a.smt"}, {.target = kCvc5, .inputPath = "a.smt"}},
    {kT, {"a.smt", "--target=cvc5"}, {.target = kCvc5, .inputPath = "a.smt"}},
    {kT, {"--target=cvc5", "--target", "auflia"}, {}},
    {kT, {"-h", "-q", "--version", "-"}, {.help = true, .version = true, .quiet = true}},
    {kT, {"--target", "help"}, {.listTargets = true}},
    {kT, {"--target=cvc5", "--target=help"}, {.target = kCvc5, .listTargets = true}},
    // "--" ends the options, but "-" after it is still standard input
    {kT, {"--", "-q"}, {.inputPath = "-q"}},
    {kT, {"-q", "--", "--help"}, {.quiet = true, .inputPath = "--help"}},
    {kT, {"--", "--"}, {.inputPath = "--"}},
    {kT, {"--", "-"}, {}},
    {kT, {"--target", "--", "a.smt"}, {.inputPath = "a.smt", .error = "Unknown target '--'"}},
    // errors; reading goes on, so a later -q still holds
    {kT, {"-x"}, {.error = "Unknown option '-x'"}},
    {kT, {"-hq"}, {.error = "Unknown option '-hq'"}},
    {kT, {"--hel"}, {.error = "Unknown option '--hel'"}},
    {kT, {"---help"}, {.error = "Unknown option '---help'"}},
    {kT, {"--help=x"}, {.error = "--help takes no value"}},
    {kT, {"--quiet="}, {.error = "--quiet takes no value"}},
    {kT, {"a.smt", "--target"}, {.inputPath = "a.smt", .error = "--target needs a value"}},
    {kT, {"--target", "z3"}, {.error = "Unknown target 'z3'"}},
    {kT, {"--target="}, {.error = "Unknown target ''"}},
    {kT, {"--target=AUFLIA"}, {.error = "Unknown target 'AUFLIA'"}},
    {kT,
     {"a.smt", "b.smt", "c.smt"},
     {.inputPath = "a.smt", .error = "More than one input file: 'a.smt' and 'b.smt'"}},
    {kT, {"-", "b.smt"}, {.error = "More than one input file: '-' and 'b.smt'"}},
    {kT,
     {"a.smt", "--", "b.smt"},
     {.inputPath = "a.smt", .error = "More than one input file: 'a.smt' and 'b.smt'"}},
    {kT,
     {"--bogus", "x", "y", "-q"},
     {.quiet = true, .inputPath = "x", .error = "Unknown option '--bogus'"}},
    // the converter: the same options, less the target
    {kC, {"-q", "-", "-h", "--version"}, {.help = true, .version = true, .quiet = true}},
    {kC, {"--", "-q"}, {.inputPath = "-q"}},
    {kC, {"--target", "cvc5"}, {.inputPath = "cvc5", .error = "Unknown option '--target'"}},
    {kC, {"--target=cvc5"}, {.error = "Unknown option '--target=cvc5'"}},
    {kC, {"a", "b"}, {.inputPath = "a", .error = "More than one input file: 'a' and 'b'"}},
};

TEST(CommandLine, EachCaseOfBothPrograms) {
  for (const Case &c : kCases) {
    const auto [line, input, target, listTargets] = parse(*c.program, c.arguments);
    const std::string where = std::string(c.program->name) + " " + shown(c.arguments);
    EXPECT_EQ(line.help, c.expected.help) << where;
    EXPECT_EQ(line.version, c.expected.version) << where;
    EXPECT_EQ(line.quiet, c.expected.quiet) << where;
    EXPECT_EQ(target, c.expected.target) << where;
    EXPECT_EQ(listTargets, c.expected.listTargets) << where;
    EXPECT_EQ(input, c.expected.inputPath) << where;
    EXPECT_EQ(line.error, c.expected.error) << where;
  }
}

TEST(CommandLine, UsageLinesListEveryOption) {
  EXPECT_EQ(usageLine(tarnwickProgram()),
            "Usage: tarnwick [-h] [--version] [-q] [--target auflia|cvc5] [FILE]");
  EXPECT_EQ(usageLine(kSmt1to2Program), "Usage: smt1to2 [-h] [--version] [-q] [FILE]");
}

TEST(CommandLine, HelpStartsWithTheUsageAndNamesEveryOption) {
  for (const ProgramSpec *program : {kT, kC}) {
    const std::string help = helpText(*program);
    EXPECT_EQ(help.rfind(usageLine(*program) + "\n", 0), 0u) << help;
    for (const OptionSpec &option : program->options)
      EXPECT_NE(help.find("--" + std::string(option.longForm)), std::string::npos)
          << option.longForm;
    EXPECT_EQ(help.back(), '\n');
  }
}

// A program of many files, laid out as tarnwick-solve is: a fixed column, no short-form
// column, a meaning of several lines and an option wider than the column.
constexpr OptionSpec kManyFilesOptions[] = {
    {OptionName::Timeout, '\0', "timeout", "SECONDS", "the time\nfor each file"},
    {OptionName::SolverCommand, '\0', "solver-command", "NAME=COMMAND", "run COMMAND"},
    {OptionName::All, '\0', "all", "", "every solver"},
    {OptionName::Help, 'h', "help", "", "print this text"},
};
const ProgramSpec kManyFiles = {"many",
                                "Summary.\n\n",
                                kManyFilesOptions,
                                "\nClosing.\n",
                                Operands::Files,
                                "files only",
                                "Usage: many [OPTION]... FILE...",
                                {.meaningColumn = 16,
                                 .shortFormColumn = false,
                                 .endOfOptions = "files follow",
                                 .translatorNotes = false}};

TEST(CommandLine, HelpInAFixedColumn) {
  EXPECT_EQ(helpText(kManyFiles), "Usage: many [OPTION]... FILE...\n"
                                  "Summary.\n"
                                  "\n"
                                  "Options:\n"
                                  "  --timeout SECONDS\n"
                                  "                the time\n"
                                  "                for each file\n"
                                  "  --solver-command NAME=COMMAND\n"
                                  "                run COMMAND\n"
                                  "  --all         every solver\n"
                                  "  -h, --help    print this text\n"
                                  "  --            files follow\n"
                                  "\n"
                                  "Closing.\n");
  EXPECT_EQ(usageLine(kManyFiles), "Usage: many [OPTION]... FILE...");
}

struct ManyFilesCase {
  std::vector<std::string> arguments;
  std::vector<std::string> files;
  std::vector<std::string> taken; // "name=value" of each option given to the program
  const char *error;
};

TEST(CommandLine, ManyFilesAndTheProgramsOwnOptions) {
  const ManyFilesCase cases[] = {
      {{"a", "--all", "b"}, {"a", "b"}, {"all="}, ""},
      {{"--timeout", "3", "--timeout=", "a"}, {"a"}, {"timeout=3", "timeout="}, ""},
      {{"--", "-", "--all"}, {"-", "--all"}, {}, ""},
      {{"-", "a"}, {"a"}, {}, "'-': files only"},
      {{"a", "--all=1", "-"}, {"a"}, {}, "--all takes no value"},
      {{"--timeout", "bad", "--bogus"}, {}, {"timeout=bad"}, "Refused bad"},
      {{"--help", "--bogus"}, {}, {}, "Unknown option '--bogus'"},
  };
  for (const ManyFilesCase &c : cases) {
    std::vector<std::string> taken;
    std::vector<std::string> arguments = c.arguments;
    std::vector<char *> argv{const_cast<char *>("many")};
    for (std::string &argument : arguments)
      argv.push_back(argument.data());
    argv.push_back(nullptr);
    const CommandLine line = parseCommandLine(
        kManyFiles, static_cast<int>(argv.size()) - 1, argv.data(),
        [&taken](OptionName name, std::string_view value) {
          taken.push_back(std::string(name == OptionName::All ? "all" : "timeout") + "=" +
                          std::string(value));
          return value == "bad" ? std::string("Refused bad") : std::string();
        });
    EXPECT_EQ(line.files, c.files) << shown(c.arguments);
    EXPECT_EQ(taken, c.taken) << shown(c.arguments);
    EXPECT_EQ(line.error, c.error) << shown(c.arguments);
  }
}

} // namespace

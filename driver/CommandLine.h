#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The options of the three programs; each program's table says which it
// takes, so that they share one spelling, one parser and one help layout.
enum class OptionName {
  Help,
  Version,
  Quiet,
  Target,
  // tarnwick-solve's
  Timeout,
  Memory,
  Solvers,
  SolverCommand,
  All,
  CheckStatus,
  Format,
  Translator,
  Converter,
  Jobs,
};

struct OptionSpec {
  OptionName name;
  char shortForm;             // '\0' when there is none
  std::string_view longForm;  // without the leading "--"
  std::string_view valueForm; // empty for an option without a value
  std::string_view meaning;   // its lines in the help text
};

// The rows that the translator's and the converter's tables begin with.
inline constexpr OptionSpec kHelpOption = {OptionName::Help, 'h', "help", "",
                                           "show this help and exit"};
inline constexpr OptionSpec kVersionOption = {OptionName::Version, '\0', "version", "",
                                              "show the version and exit"};

// What the arguments that are not options are.
enum class Operands {
  OneFile, // at most one input file; "-", even after "--", is standard input
  Files,   // any number of files, "-" refused before "--"
};

// How --help lays the options out.
struct HelpLayout {
  // The column of the meanings; 0: two spaces after the widest option. An
  // option wider than the column has its meaning on the next line.
  std::size_t meaningColumn = 0;
  // Long forms line up after a "-x, " column, also where there is no short
  // form.
  bool shortFormColumn = true;
  std::string_view endOfOptions = "end the options: what follows is the file";
  // "Options may stand before or after FILE." after the options, and the web
  // address at the end.
  bool translatorNotes = true;
};

// What one program accepts, and the texts that --help adds around the options.
struct ProgramSpec {
  std::string_view name;
  std::string_view summary; // after the usage line
  std::span<const OptionSpec> options;
  std::string_view closing; // after the options (and the note on their order)
  Operands operands = Operands::OneFile;
  // With Operands::Files, why "-" is refused.
  std::string_view noStandardInput = {};
  // The usage line; empty: "Usage: NAME", each option in brackets, "[FILE]".
  std::string_view usage = {};
  HelpLayout layout = {};
};

// What a command line asks for, as far as every program shares it; an
// option that only one program takes goes to that program's OptionTaker.
// Options may stand before or after the files; "--" ends them. An error on
// the line wins over --help and --version.
struct CommandLine {
  bool help = false;
  bool version = false;
  bool quiet = false;
  const char *inputPath = nullptr; // Operands::OneFile; null: standard input
  std::vector<std::string> files;  // Operands::Files
  // The first thing wrong with the arguments, as a sentence without the
  // program's prefix; empty when they can be used. The arguments after it
  // are still read, so that -q anywhere holds for the report.
  std::string error;
};

// Takes an option the parser does not know the meaning of, with its value
// (empty for an option without one); returns why it cannot be taken, as a
// sentence, or empty.
using OptionTaker = std::function<std::string(OptionName name, std::string_view value)>;

CommandLine parseCommandLine(const ProgramSpec &program, int argc, char **argv,
                             const OptionTaker &takeOption = {});

// The one line shown after an error: "Usage: NAME [options] [FILE]" unless
// the program gives its own.
std::string usageLine(const ProgramSpec &program);
std::string helpText(const ProgramSpec &program);
std::string versionLine(const ProgramSpec &program);

// Writes text to standard output and flushes it. Returns 0, or the errno
// of the failed write.
int writeToStandardOutput(std::string_view text);

#pragma once

#include <span>
#include <string>
#include <string_view>

// The output language tarnwick writes.
enum class OutputTarget {
  Auflia, // an SMT-LIB 1.2 benchmark of logic AUFLIA (the default)
  Cvc5,   // an SMT-LIB 2.6 script for cvc5, using its theories
};

// The options of both programs; each program's table says which it takes,
// so that the two share one spelling and one meaning of each.
enum class OptionName { Help, Version, Quiet, Target };

struct OptionSpec {
  OptionName name;
  char shortForm;             // '\0' when there is none
  std::string_view longForm;  // without the leading "--"
  std::string_view valueForm; // empty for an option without a value
  std::string_view meaning;   // its line in the help text
};

// The rows that both programs' tables begin with.
inline constexpr OptionSpec kHelpOption = {OptionName::Help, 'h', "help", "",
                                           "show this help and exit"};
inline constexpr OptionSpec kVersionOption = {OptionName::Version, '\0', "version", "",
                                              "show the version and exit"};

// What one program accepts, and the texts that --help adds around the options.
struct ProgramSpec {
  std::string_view name;
  std::string_view summary; // after the usage line
  std::span<const OptionSpec> options;
  std::string_view closing; // after the options and the note on their order
};

// What a command line asks for. Options may stand before or after the file;
// "--" ends them, and "-" names standard input.
struct CommandLine {
  bool help = false;
  bool version = false;
  bool quiet = false;
  OutputTarget target = OutputTarget::Auflia;
  const char *inputPath = nullptr; // null: standard input
  // The first thing wrong with the arguments, as a sentence without the
  // program's prefix; empty when they can be used. The arguments after it
  // are still read, so that -q anywhere holds for the report.
  std::string error;
};

CommandLine parseCommandLine(const ProgramSpec &program, int argc, char **argv);

// "Usage: NAME [options] [FILE]", the one line shown after an error.
std::string usageLine(const ProgramSpec &program);
std::string helpText(const ProgramSpec &program);
std::string versionLine(const ProgramSpec &program);

// Writes text to standard output and flushes it. Returns 0, or the errno
// of the failed write.
int writeToStandardOutput(std::string_view text);

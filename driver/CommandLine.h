#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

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

// What a command line asks for, as far as every program shares it; the
// value of an option that only one program takes goes to that program's
// ValueTaker. Options may stand before or after the file; "--" ends them,
// and "-" names standard input.
struct CommandLine {
  bool help = false;
  bool version = false;
  bool quiet = false;
  const char *inputPath = nullptr; // null: standard input
  // The first thing wrong with the arguments, as a sentence without the
  // program's prefix; empty when they can be used. The arguments after it
  // are still read, so that -q anywhere holds for the report.
  std::string error;
};

// Takes the value of an option the parser does not know the meaning of;
// returns why the value is wrong, as a sentence, or empty.
using ValueTaker = std::function<std::string(OptionName name, std::string_view value)>;

CommandLine parseCommandLine(const ProgramSpec &program, int argc, char **argv,
                             const ValueTaker &takeValue = {});

// "Usage: NAME [options] [FILE]", the one line shown after an error.
std::string usageLine(const ProgramSpec &program);
std::string helpText(const ProgramSpec &program);
std::string versionLine(const ProgramSpec &program);

// Writes text to standard output and flushes it. Returns 0, or the errno
// of the failed write.
int writeToStandardOutput(std::string_view text);

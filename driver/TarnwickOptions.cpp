#include "driver/TarnwickOptions.h"

#include <array>

namespace {

constexpr std::string_view kListTargets = "help";

struct TarnwickSpec {
  std::string targetValues;
  std::string targetMeaning;
  std::array<OptionSpec, 4> options;
  ProgramSpec program;
};

} // namespace

const ProgramSpec &tarnwickProgram() {
  static TarnwickSpec spec;
  spec.targetValues = targetNames();
  spec.targetMeaning = "the output language (default " + std::string(defaultTarget().name) + ")";
  spec.options = {{
      kHelpOption,
      kVersionOption,
      {OptionName::Quiet, 'q', "quiet", "", "leave out the banner and the note on standard input"},
      {OptionName::Target, '\0', "target", spec.targetValues, spec.targetMeaning},
  }};
  spec.program = {
      "tarnwick",
      "Translates one benchmark of the extended language, read from FILE, or from\n"
      "standard input when FILE is missing or -, into an equisatisfiable SMT-LIB 1.2\n"
      "benchmark of logic AUFLIA on standard output; with --target cvc5, into an\n"
      "SMT-LIB 2.6 script over cvc5's own theories. A banner goes to standard error.\n\n",
      spec.options,
      "Exit status: 0 when the output was written, or this help or the version;\n"
      "1 when the input cannot be opened or translated, or the command line is\n"
      "wrong (the message follows \"Error: \" on standard error); 2 when the input\n"
      "cannot be read.\n",
  };
  return spec.program;
}

TarnwickCommandLine parseTarnwickCommandLine(int argc, char **argv) {
  TarnwickCommandLine parsed;
  parsed.target = &defaultTarget();
  parsed.line = parseCommandLine(tarnwickProgram(), argc, argv,
                                 [&parsed](OptionName, std::string_view value) {
                                   if (value == kListTargets) {
                                     parsed.listTargets = true;
                                     return std::string();
                                   }
                                   const TargetSpec *target = findTarget(value);
                                   if (!target)
                                     return "Unknown target '" + std::string(value) + "'";
                                   parsed.target = target;
                                   return std::string();
                                 });
  return parsed;
}

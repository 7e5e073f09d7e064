#pragma once

#include <string>

// The output language the program writes.
enum class OutputTarget {
  Auflia, // an SMT-LIB 1.2 benchmark of logic AUFLIA (the default)
  Cvc5,   // an SMT-LIB 2.6 script for cvc5, using its theories
};

// What the command line asks for:
//   tarnwick [--target auflia|cvc5] [FILE]
// --target VALUE and --target=VALUE may stand anywhere; every other
// argument is positional, the first naming the input file (standard input
// without one), further ones ignored.
struct CommandLine {
  OutputTarget target = OutputTarget::Auflia;
  const char *inputPath = nullptr; // null: standard input
  // Why the arguments cannot be used; empty when they can.
  std::string error;
};

CommandLine parseCommandLine(int argc, char **argv);

// One line that shows how the program is called.
extern const char *const kUsage;

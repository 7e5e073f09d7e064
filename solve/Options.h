#pragma once

#include "solve/ResultFormat.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Solve {

// What the command line asks for.
enum class Action { Run, Help, Version };

struct Options {
  Action action = Action::Run;
  std::vector<std::string> files;
  double timeoutSeconds = 10;
  std::uint64_t memoryMegabytes = 4096;                            // 0: no limit
  std::vector<std::string> solvers;                                // empty: every known solver
  std::vector<std::pair<std::string, std::string>> solverCommands; // name, command text
  bool waitForAll = false;
  bool checkStatus = false;
  unsigned jobs = 0; // benchmarks at once; 0: a core for each solver they start
  Format format = Format::Text;
  std::string tarnwick; // empty: found beside this program or on PATH
  std::string smt1to2;
};

// The command line read, or why it cannot be (error, for one line on standard error).
struct ParsedOptions {
  Options options;
  std::string error;
  bool ok() const { return error.empty(); }
};

// Reads the arguments after the program name. Options and files may come in any order; "--"
// makes every argument after it a file. "--name=value" is the same as "--name value".
ParsedOptions parseOptions(const std::vector<std::string> &arguments);

// The text of --help.
std::string helpText();

// The line that follows a usage error.
std::string usageHint();

} // namespace Solve

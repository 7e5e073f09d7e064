#include "solve/Options.h"

#include "solve/SolverTable.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace Solve {

namespace {

// The longest limits accepted: a day, and a mebibyte short of what 64 bits of bytes hold.
constexpr double kLongestTimeout = 86400;
constexpr std::uint64_t kLargestMemory = (std::uint64_t{1} << 44) - 1;

bool readSeconds(const std::string &text, double &seconds) {
  if (text.empty())
    return false;
  char *end = nullptr;
  errno = 0;
  double value = std::strtod(text.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(value) || value <= 0 || value > kLongestTimeout)
    return false;
  seconds = value;
  return true;
}

bool readMegabytes(const std::string &text, std::uint64_t &megabytes) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  errno = 0;
  unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
  if (errno != 0 || value > kLargestMemory)
    return false;
  megabytes = value;
  return true;
}

bool readFormat(const std::string &text, Format &format) {
  if (text == "text")
    format = Format::Text;
  else if (text == "tsv")
    format = Format::Tsv;
  else if (text == "json")
    format = Format::Json;
  else
    return false;
  return true;
}

// Splits "a,b,c"; an empty item is an error.
bool readSolverList(const std::string &text, std::vector<std::string> &names, std::string &error) {
  std::vector<Solver> known = knownSolvers();
  names.clear();
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = text.find(',', start);
    std::string name = text.substr(start, comma == std::string::npos ? comma : comma - start);
    if (!findSolver(known, name)) {
      error = "--solvers: '" + name + "' is not a solver (" + knownSolverNames() + ")";
      return false;
    }
    bool repeated = false;
    for (const std::string &seen : names)
      repeated = repeated || seen == name;
    if (!repeated)
      names.push_back(name);
    if (comma == std::string::npos)
      return true;
    start = comma + 1;
  }
}

bool readSolverCommand(const std::string &text, std::pair<std::string, std::string> &command,
                       std::string &error) {
  std::size_t equals = text.find('=');
  std::vector<Solver> known = knownSolvers();
  std::string name = text.substr(0, equals);
  if (equals == std::string::npos || !findSolver(known, name)) {
    error = "--solver-command: '" + text + "' is not NAME=COMMAND with NAME one of " +
            knownSolverNames();
    return false;
  }
  command = {name, text.substr(equals + 1)};
  if (commandWords(command.second).empty()) {
    error = "--solver-command: no command for " + name;
    return false;
  }
  return true;
}

// The options that take a value.
bool takesValue(const std::string &name) {
  return name == "--timeout" || name == "--memory" || name == "--solvers" ||
         name == "--solver-command" || name == "--format" || name == "--tarnwick" ||
         name == "--smt1to2";
}

// Applies one option with its value; false with the error set when it cannot.
bool apply(const std::string &name, const std::string &value, Options &options,
           std::string &error) {
  if (name == "--timeout") {
    if (readSeconds(value, options.timeoutSeconds))
      return true;
    error = "--timeout: '" + value + "' is not a number of seconds above 0 and at most 86400";
  } else if (name == "--memory") {
    if (readMegabytes(value, options.memoryMegabytes))
      return true;
    error = "--memory: '" + value + "' is not a number of megabytes (0 for no limit)";
  } else if (name == "--solvers") {
    return readSolverList(value, options.solvers, error);
  } else if (name == "--solver-command") {
    std::pair<std::string, std::string> command;
    if (!readSolverCommand(value, command, error))
      return false;
    options.solverCommands.push_back(command);
    return true;
  } else if (name == "--format") {
    if (readFormat(value, options.format))
      return true;
    error = "--format: '" + value + "' is not one of text, tsv, json";
  } else if (name == "--tarnwick" || name == "--smt1to2") {
    if (value.empty()) {
      error = name + ": no path given";
      return false;
    }
    (name == "--tarnwick" ? options.tarnwick : options.smt1to2) = value;
    return true;
  }
  return false;
}

} // namespace

ParsedOptions parseOptions(const std::vector<std::string> &arguments) {
  ParsedOptions parsed;
  Options &options = parsed.options;
  bool onlyFiles = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string &argument = arguments[i];
    if (!onlyFiles && argument == "-") {
      // Each solver's pipeline reads the benchmark anew.
      parsed.error = "'-': benchmarks are read from files, not from standard input";
      return parsed;
    }
    if (onlyFiles || argument.size() < 2 || argument[0] != '-') {
      options.files.push_back(argument);
      continue;
    }
    if (argument == "--") {
      onlyFiles = true;
    } else if (argument == "-h" || argument == "--help") {
      // As in the other programs, an error anywhere on the line wins over --help.
      options.action = Action::Help;
    } else if (argument == "--version") {
      if (options.action == Action::Run)
        options.action = Action::Version;
    } else if (argument == "--all") {
      options.waitForAll = true;
    } else if (argument == "--check-status") {
      options.checkStatus = true;
    } else {
      std::size_t equals = argument.find('=');
      std::string name = argument.substr(0, equals);
      if (!takesValue(name)) {
        parsed.error = "unknown option '" + argument + "'";
        return parsed;
      }
      std::string value;
      if (equals != std::string::npos) {
        value = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        parsed.error = name + " needs a value";
        return parsed;
      }
      if (!apply(name, value, options, parsed.error))
        return parsed;
    }
  }
  if (options.files.empty() && options.action == Action::Run)
    parsed.error = "no benchmark file given";
  return parsed;
}

std::string usageHint() {
  return "Usage: tarnwick-solve [OPTION]... FILE...  (tarnwick-solve --help lists the options)";
}

std::string helpText() {
  return R"(Usage: tarnwick-solve [OPTION]... FILE...
Translates each benchmark FILE and runs solvers on it at the same time: z3 and cvc5
on the SMT-LIB 2.6 script of the default output (tarnwick FILE | smt1to2 | SOLVER),
and cvc5 on the translator's own output for it (tarnwick --target cvc5 FILE | cvc5);
where that script's only quantifiers are bounded (over list positions and set members),
also cvc5 --fmf-bound on it, which decides those but loses other answers.
The first sat or unsat answer wins and the other solvers are stopped. Prints one line
per benchmark: file, answer, seconds, the solver that answered, and a note.

Options:
  --timeout SECONDS      time for each benchmark, translation included (default 10;
                         fractions allowed)
  --memory MB            address-space limit of each solver process, in MiB
                         (default 4096; 0: no limit). Each also has a CPU-time
                         limit 5 s above the time limit, so that none outlives
                         a tarnwick-solve that is killed outright.
  --solvers LIST         the solvers to run, separated by commas, from z3, cvc5,
                         cvc5-native, cvc5-native-fmf (default: all four). A solver
                         that is not found is skipped with a note, and so are
                         cvc5-native and cvc5-native-fmf when tarnwick does not
                         accept --target cvc5. cvc5-native-fmf runs only on
                         benchmarks whose script has only bounded quantifiers; the
                         lines of the others do not name it.
  --solver-command NAME=COMMAND
                         run COMMAND as solver NAME: words separated by spaces, no
                         quoting; it reads the script on standard input
  --all                  wait for every solver instead of stopping the others at
                         the first answer, so that every disagreement is seen
  --check-status         compare each answer with the benchmark's :status
  --format FORMAT        text (default), tsv or json
  --tarnwick PATH        the translator (default: beside this program, else on PATH)
  --smt1to2 PATH         the converter (likewise)
  -h, --help             print this text
  --version              print the version
  --                     every argument after it is a file

Answers:
  sat, unsat    the first definitive answer; seconds are the time until it came
  error         no answer, and the file cannot be read, the translation failed or a
                solver failed (rejected its script, crashed, ended without an answer)
  timeout       no answer, and some solver was still at work at the time limit
  unknown       no answer: every solver gave up, or ran out of memory
  conflict      one solver answered sat and another unsat: a soundness problem in a
                translation or a solver, also reported on standard error. Without --all
                it is seen only when both answers arrive before the others are stopped.

Formats: text pads its columns and ends with a summary line. tsv has no header and one
line per benchmark with the columns file, answer, seconds, solver, expected (the
:status, with --check-status), check (ok, wrong or -), solvers (each solver's outcome:
sat, unsat, unknown, timeout, error, stopped) and note; json has one object per line
with the same fields. Lines of many runs therefore join into one table. A note keeps
every line of a message: joined by " | " in text and tsv, a list of lines in json.

Exit status:
  0  every benchmark was answered sat or unsat
  1  a usage error (unknown option, bad value, no file, no solver, no tarnwick),
     or the results cannot be written
  2  some benchmark got no answer (unknown or timeout)
  3  some benchmark ended in error
  4  with --check-status, some answer contradicts its benchmark's :status
  5  two solvers gave opposite answers on some benchmark
  The highest that applies is the status. On SIGINT, SIGTERM or SIGHUP every solver is
  stopped and the program ends by that signal.
)";
}

} // namespace Solve

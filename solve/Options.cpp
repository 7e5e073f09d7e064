#include "solve/Options.h"

#include "solve/SolverTable.h"

#include "driver/CommandLine.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace Solve {

namespace {

// The longest limits accepted: a day, and a mebibyte short of what 64 bits of bytes hold.
constexpr double kLongestTimeout = 86400;
constexpr std::uint64_t kLargestMemory = (std::uint64_t{1} << 44) - 1;
// Far more than the descriptors of a process allow solvers for.
constexpr unsigned kMostJobs = 1024;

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

bool readJobs(const std::string &text, unsigned &jobs) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  unsigned long value = std::strtoul(text.c_str(), nullptr, 10);
  if (value == 0 || value > kMostJobs)
    return false;
  jobs = static_cast<unsigned>(value);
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

// Empty when read, else the message on the value that is not what the option takes.
std::string unlessRead(bool read, const char *option, const std::string &value,
                       const char *expected) {
  return read ? std::string() : std::string(option) + ": '" + value + "' is not " + expected;
}

// Takes one option of this program with its value; the error sentence, or empty.
std::string take(OptionName name, const std::string &value, Options &options) {
  std::string error;
  switch (name) {
  case OptionName::Timeout:
    error = unlessRead(readSeconds(value, options.timeoutSeconds), "--timeout", value,
                       "a number of seconds above 0 and at most 86400");
    break;
  case OptionName::Memory:
    error = unlessRead(readMegabytes(value, options.memoryMegabytes), "--memory", value,
                       "a number of megabytes (0 for no limit)");
    break;
  case OptionName::Solvers:
    readSolverList(value, options.solvers, error);
    break;
  case OptionName::SolverCommand: {
    std::pair<std::string, std::string> command;
    if (readSolverCommand(value, command, error))
      options.solverCommands.push_back(command);
    break;
  }
  case OptionName::All:
    options.waitForAll = true;
    break;
  case OptionName::CheckStatus:
    options.checkStatus = true;
    break;
  case OptionName::Jobs:
    error = unlessRead(readJobs(value, options.jobs), "--jobs", value,
                       "a number of benchmarks above 0 and at most 1024");
    break;
  case OptionName::Format:
    error =
        unlessRead(readFormat(value, options.format), "--format", value, "one of text, tsv, json");
    break;
  case OptionName::Translator:
  case OptionName::Converter: {
    const bool translator = name == OptionName::Translator;
    if (value.empty())
      error = std::string(translator ? "--tarnwick" : "--smt1to2") + ": no path given";
    else
      (translator ? options.tarnwick : options.smt1to2) = value;
    break;
  }
  case OptionName::Help:
  case OptionName::Version:
  case OptionName::Quiet:
  case OptionName::Target:
    break; // the parser's, or another program's
  }
  return error;
}

constexpr OptionSpec kOptions[] = {
    {OptionName::Timeout, '\0', "timeout", "SECONDS",
     "time for each benchmark, translation included (default 10;\nfractions allowed)"},
    {OptionName::Memory, '\0', "memory", "MB",
     "address-space limit of each solver process, in MiB\n"
     "(default 4096; 0: no limit). Each also has a CPU-time\n"
     "limit 5 s above the time limit, so that none outlives\n"
     "a tarnwick-solve that is killed outright."},
    {OptionName::Solvers, '\0', "solvers", "LIST",
     "the solvers to run, separated by commas, from z3, cvc5,\n"
     "cvc5-native, cvc5-native-fmf (default: all four). A solver\n"
     "that is not found is skipped with a note, and so are\n"
     "cvc5-native and cvc5-native-fmf when tarnwick does not\n"
     "accept --target cvc5. cvc5-native-fmf runs only on\n"
     "benchmarks whose script has only bounded quantifiers; the\n"
     "lines of the others do not name it."},
    {OptionName::SolverCommand, '\0', "solver-command", "NAME=COMMAND",
     "run COMMAND as solver NAME: words separated by spaces, no\n"
     "quoting; it reads the script on standard input"},
    {OptionName::All, '\0', "all", "",
     "wait for every solver instead of stopping the others at\n"
     "the first answer, so that every disagreement is seen"},
    {OptionName::CheckStatus, '\0', "check-status", "",
     "compare each answer with the benchmark's :status"},
    {OptionName::Jobs, '\0', "jobs", "N",
     "solve N benchmarks at once (default: the cores divided by\n"
     "the solvers started for each benchmark, at least 1), each\n"
     "with its own time and memory limits; the lines still come\n"
     "in the order of the files"},
    {OptionName::Format, '\0', "format", "FORMAT", "text (default), tsv or json"},
    {OptionName::Translator, '\0', "tarnwick", "PATH",
     "the translator (default: beside this program, else on PATH)"},
    {OptionName::Converter, '\0', "smt1to2", "PATH", "the converter (likewise)"},
    {OptionName::Help, 'h', "help", "", "print this text"},
    {OptionName::Version, '\0', "version", "", "print the version"},
};

const ProgramSpec kProgram = {
    "tarnwick-solve",
    R"(Translates each benchmark FILE and runs solvers on it at the same time: z3 and cvc5
on the SMT-LIB 2.6 script of the default output (tarnwick FILE | smt1to2 | SOLVER),
and cvc5 on the translator's own output for it (tarnwick --target cvc5 FILE | cvc5);
where that script's only quantifiers are bounded (over list positions and set members),
also cvc5 --fmf-bound on it, which decides those but loses other answers.
The first sat or unsat answer wins and the other solvers are stopped. Prints one line
per benchmark: file, answer, seconds, the solver that answered, and a note.

)",
    kOptions,
    R"(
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
)",
    Operands::Files,
    "benchmarks are read from files, not from standard input",
    "Usage: tarnwick-solve [OPTION]... FILE...",
    {.meaningColumn = 25,
     .shortFormColumn = false,
     .endOfOptions = "every argument after it is a file",
     .translatorNotes = false},
};

} // namespace

ParsedOptions parseOptions(const std::vector<std::string> &arguments) {
  ParsedOptions parsed;
  Options &options = parsed.options;
  std::vector<char *> argv{const_cast<char *>("tarnwick-solve")};
  for (const std::string &argument : arguments)
    argv.push_back(const_cast<char *>(argument.c_str()));
  argv.push_back(nullptr);
  CommandLine line = parseCommandLine(kProgram, static_cast<int>(argv.size()) - 1, argv.data(),
                                      [&options](OptionName name, std::string_view value) {
                                        return take(name, std::string(value), options);
                                      });
  options.files = std::move(line.files);
  options.action = line.help ? Action::Help : line.version ? Action::Version : Action::Run;
  parsed.error = std::move(line.error);
  if (!parsed.error.empty()) {
    // The shared parser writes sentences; this program's messages are lower case.
    parsed.error[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(parsed.error[0])));
    return parsed;
  }
  if (options.files.empty() && options.action == Action::Run)
    parsed.error = "no benchmark file given";
  return parsed;
}

std::string usageHint() {
  return usageLine(kProgram) + "  (tarnwick-solve --help lists the options)";
}

std::string helpText() {
  return ::helpText(kProgram);
}

} // namespace Solve

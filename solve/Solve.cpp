#include "solve/Solve.h"
#include "driver/SystemErrorText.h"

#include "driver/Version.h"
#include "solve/BenchmarkRun.h"
#include "solve/BoundedQuantifierProbe.h"
#include "solve/ExecutableSearch.h"
#include "solve/ExpectedStatus.h"
#include "solve/JobCount.h"
#include "solve/JobPool.h"
#include "solve/ModelRun.h"
#include "solve/Options.h"
#include "solve/ResultsInOrder.h"
#include "solve/SolverScope.h"
#include "solve/SolverTable.h"
#include "solve/Tally.h"
#include "solve/TargetProbe.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Solve;

namespace {

void note(const std::string &message) {
  std::fputs(("tarnwick-solve: " + message + "\n").c_str(), stderr);
  std::fflush(stderr);
}

int usageError(const std::string &message) {
  note(message);
  std::fputs((usageHint() + "\n").c_str(), stderr);
  return static_cast<int>(ExitStatus::UsageError);
}

// A child's standard streams are dup2'd from pipes: with one of this process's own closed, a
// new pipe could take its number and be closed by that very dup2.
void keepStandardStreamsOpen() {
  for (int fd = 0; fd <= 2; ++fd)
    if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF && ::open("/dev/null", O_RDWR) != fd)
      return;
}

// A solver ready to be run: its table entry and where its program is.
struct ChosenSolver {
  Solver solver;
  std::string program;
};

// The solvers asked for, with the commands given in place of their own, less those whose
// program is missing (each with a note).
std::vector<ChosenSolver> chooseSolvers(const Options &options) {
  std::vector<Solver> table = knownSolvers();
  for (const auto &[name, command] : options.solverCommands)
    findSolver(table, name)->command = commandWords(command);
  std::vector<ChosenSolver> chosen;
  for (const Solver &solver : table) {
    bool asked = options.solvers.empty();
    for (const std::string &name : options.solvers)
      asked = asked || name == solver.name;
    if (!asked)
      continue;
    std::string program = findProgram(solver.command[0]);
    if (program.empty()) {
      note(solver.name + " skipped: " + solver.command[0] + " not found" +
           (solver.command[0].find('/') == std::string::npos ? " on PATH" : ""));
      continue;
    }
    chosen.push_back({solver, program});
  }
  return chosen;
}

// The pipelines to run on one benchmark, and the names of the chosen solvers whose scope
// leaves it out.
struct Plan {
  std::vector<PlannedRun> runs;
  std::string leftOut;
};

// Telling whether the cvc5 script has only bounded quantifiers takes a translation, done once
// and only when a solver asks for it, within the time given. Where there is no script to tell,
// the solver runs, and its own pipeline reports why.
Plan planRuns(const std::vector<ChosenSolver> &chosen, const Tools &tools, const std::string &file,
              double seconds, SignalWatch &watch, bool models) {
  std::optional<ScriptQuantifiers> quantifiers;
  Plan plan;
  for (const ChosenSolver &c : chosen) {
    std::vector<StageCommand> stages = stagesFor(c.solver, c.program, tools, file);
    if (c.solver.scope != Scope::Every) {
      if (!quantifiers)
        quantifiers = probeScriptQuantifiers(stages.front(), seconds, watch);
      if (!runsOn(c.solver.scope, *quantifiers)) {
        plan.leftOut +=
            (plan.leftOut.empty() ? "" : "; ") + c.solver.name + " " + scopeText(c.solver.scope);
        continue;
      }
    }
    bool keepsModel = models && c.solver.target == kModelTarget;
    if (keepsModel)
      printModelAfterSat(stages);
    plan.runs.push_back({c.solver.name, std::move(stages), keepsModel});
  }
  return plan;
}

// The solver asked for a model when no solver of the model's target answered sat: the first
// chosen one of that target that runs on every benchmark, else that of the table.
std::optional<ChosenSolver> modelSolver(const std::vector<ChosenSolver> &chosen,
                                        const Options &options) {
  for (const ChosenSolver &c : chosen)
    if (c.solver.target == kModelTarget && c.solver.scope == Scope::Every)
      return c;
  std::vector<Solver> table = knownSolvers();
  for (const auto &[name, command] : options.solverCommands)
    findSolver(table, name)->command = commandWords(command);
  for (const Solver &solver : table) {
    if (solver.target != kModelTarget || solver.scope != Scope::Every)
      continue;
    std::string program = findProgram(solver.command[0]);
    if (!program.empty())
      return ChosenSolver{solver, program};
  }
  return std::nullopt;
}

bool needsConverter(const std::vector<ChosenSolver> &chosen) {
  for (const ChosenSolver &c : chosen)
    if (readsConverterOutput(c.solver))
      return true;
  return false;
}

// Finds one of the programs that come with this one, as given (the option's value) or else
// beside this program or on PATH; false with the reason when there is none.
bool locateTool(const std::string &name, const std::string &given, std::string &path,
                std::string &reason) {
  path = given.empty() ? findCompanionProgram(name) : findProgram(given);
  if (!path.empty())
    return true;
  reason = given.empty() ? name + " not found beside this program or on PATH (give --" + name + ")"
                         : "--" + name + ": " + given + " is not an executable program";
  return false;
}

// Why a benchmark file cannot be translated, or empty when it can be opened for reading.
std::string unreadableReason(const std::string &file) {
  int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0)
    return "cannot open " + file + ": " + systemErrorText(errno);
  struct stat status;
  bool folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
  ::close(fd);
  return folder ? "cannot read " + file + ": it is a folder" : std::string();
}

ExpectedStatus expectedStatusOfFile(const std::string &file) {
  std::FILE *input = std::fopen(file.c_str(), "rb");
  if (!input)
    return ExpectedStatus::Absent;
  ExpectedStatus status = readExpectedStatus(input);
  std::fclose(input);
  return status;
}

// What every benchmark of a run is solved with.
struct Setup {
  const std::vector<ChosenSolver> &chosen;
  Tools tools;
  RunSettings settings;
  bool checkStatus = false;
  // The known solvers, for what each one's reports mean.
  std::vector<Solver> table = knownSolvers();
  bool models = false;
  // With models: the solver asked for one when no solver of the model's target answered sat.
  std::optional<ChosenSolver> asked;
};

// A benchmark's result, with its model when one was asked for and the answer is sat.
struct SolvedBenchmark {
  BenchmarkResult result;
  std::optional<ModelReport> model;
};

// One benchmark from its file to its result; none when interrupted, once its solvers are
// stopped. Safe to run for several benchmarks at once, each with its own watch.
std::optional<SolvedBenchmark> solveBenchmark(const Setup &setup, const std::string &file,
                                              SignalWatch &watch) {
  SolvedBenchmark solved;
  BenchmarkResult &result = solved.result;
  std::string unreadable = unreadableReason(file);
  if (unreadable.empty()) {
    auto start = std::chrono::steady_clock::now();
    Plan plan = planRuns(setup.chosen, setup.tools, file, setup.settings.timeoutSeconds, watch,
                         setup.models);
    if (watch.interruption() != 0)
      return std::nullopt;
    // The planning's time counts towards the benchmark's.
    double planning =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RunSettings left = setup.settings;
    left.timeoutSeconds = std::max(0.0, setup.settings.timeoutSeconds - planning);
    std::vector<SolverReport> reports;
    std::vector<KeptModel> models;
    if (!runSolvers(plan.runs, left, watch, reports, &models))
      return std::nullopt;
    for (SolverReport &report : reports)
      report.seconds += planning;
    readErrorsAsUnknown(setup.table, reports);
    std::vector<SolverReport> kept = setup.models ? reports : std::vector<SolverReport>();
    result = judge(file, std::move(reports));
    if (setup.models && result.answer == Answer::Sat) {
      RunSettings rest = setup.settings;
      rest.timeoutSeconds = std::max(
          0.0, setup.settings.timeoutSeconds -
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      std::optional<PlannedRun> ask;
      if (setup.asked)
        ask = PlannedRun{setup.asked->solver.name,
                         stagesFor(setup.asked->solver, setup.asked->program, setup.tools, file)};
      solved.model = modelOfAnswer(file, plan.runs, kept, models, ask, rest, watch);
      if (watch.interruption() != 0)
        return std::nullopt;
    }
    if (plan.runs.empty())
      result.note = "not run: " + plan.leftOut;
  } else {
    result.file = file;
    result.answer = Answer::Error;
    result.note = unreadable;
  }
  if (setup.checkStatus && unreadable.empty()) {
    result.checked = true;
    result.expected = expectedStatusOfFile(file);
  }
  return solved;
}

bool writeOut(const std::string &text) {
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
         std::fflush(stdout) == 0;
}

} // namespace

int runSolve(int argc, char **argv) {
  keepStandardStreamsOpen();
  ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + (argc > 0), argv + argc));
  if (!parsed.ok())
    return usageError(parsed.error);
  const Options &options = parsed.options;
  if (options.action == Action::Help)
    return writeOut(helpText()) ? 0 : 1;
  if (options.action == Action::Version)
    return writeOut(std::string("tarnwick-solve, version ") + Version::kDate + "\n") ? 0 : 1;

  std::vector<ChosenSolver> chosen = chooseSolvers(options);
  Tools tools;
  std::string missing;
  if (!locateTool("tarnwick", options.tarnwick, tools.tarnwick, missing) ||
      (needsConverter(chosen) && !locateTool("smt1to2", options.smt1to2, tools.smt1to2, missing)))
    return usageError(missing);

  SignalWatch watch;
  // Each target asked once for all the solvers that read it; the default one always there.
  std::map<std::string, bool> hasTarget;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    const std::string &target = chosen[i].solver.target;
    if (readsConverterOutput(chosen[i].solver))
      continue;
    auto known = hasTarget.find(target);
    if (known == hasTarget.end())
      known = hasTarget.emplace(target, translatorHasTarget(tools.tarnwick, target, watch)).first;
    if (known->second)
      continue;
    if (watch.interruption() != 0)
      watch.endByInterruption();
    note(chosen[i].solver.name + " skipped: this tarnwick does not accept --target " + target);
    chosen.erase(chosen.begin() + static_cast<std::ptrdiff_t>(i--));
  }
  if (chosen.empty())
    return usageError("no solver to run");

  Setup setup{chosen,         tools,         RunSettings(), options.checkStatus,
              knownSolvers(), options.model, std::nullopt};
  if (options.model)
    setup.asked = modelSolver(chosen, options);
  setup.settings.timeoutSeconds = options.timeoutSeconds;
  setup.settings.limits.addressSpaceBytes = options.memoryMegabytes << 20;
  setup.settings.limits.cpuSeconds =
      static_cast<std::uint64_t>(std::ceil(options.timeoutSeconds)) + 5;
  setup.settings.waitForAll = options.waitForAll;

  std::size_t fileWidth = 0;
  for (const std::string &file : options.files)
    fileWidth = std::max(fileWidth, file.size());
  ResultFormat format(options.format, fileWidth);
  Tally tally;
  ResultsInOrder<SolvedBenchmark> results(options.files.size(), [&](const SolvedBenchmark &solved) {
    const BenchmarkResult &result = solved.result;
    if (result.answer == Answer::Conflict)
      note(result.file + ": " + result.note);
    tally.add(result);
    if (solved.model && solved.model->state == ModelState::Failed)
      tally.addFailedModel();
    return writeOut(solved.model ? lineWithModel(options.format, format.line(result), *solved.model)
                                 : format.line(result));
  });
  unsigned jobs = options.jobs != 0 ? options.jobs : defaultJobs(availableCores(), chosen.size());
  runJobs(options.files.size(), jobs, watch, [&](std::size_t number, SignalWatch &jobWatch) {
    if (jobWatch.interruption() != 0)
      return false;
    std::optional<SolvedBenchmark> solved = solveBenchmark(setup, options.files[number], jobWatch);
    return solved && results.add(number, std::move(*solved)) && jobWatch.interruption() == 0;
  });
  if (!results.ok()) {
    note("cannot write the results");
    return static_cast<int>(ExitStatus::UsageError);
  }
  if (watch.interruption() != 0)
    watch.endByInterruption();
  if (!writeOut(format.summary(tally, options.checkStatus))) {
    note("cannot write the results");
    return static_cast<int>(ExitStatus::UsageError);
  }
  return static_cast<int>(tally.exitStatus());
}

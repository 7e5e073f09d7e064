#pragma once

#include "solve/Answer.h"
#include "solve/ProcessGroup.h"
#include "solve/SignalWatch.h"

#include <string>
#include <vector>

namespace Solve {

// What one solver came to on a benchmark. arrival orders the outcomes by the time they were
// decided; outcomes decided in the same round keep the order of the solvers.
struct SolverReport {
  std::string solver;
  Outcome outcome = Outcome::Running;
  double seconds = 0;
  std::string note; // lines separated by line ends
  int arrival = 0;
};

// For a run that keeps its model and answered sat: the solver's standard output, and whether
// it is all there (the solver ended and nothing was cut off).
struct KeptModel {
  std::string output;
  bool complete = false;
};

// A solver ready to run on a benchmark: its name and its pipeline.
struct PlannedRun {
  std::string solver;
  std::vector<StageCommand> stages;
  // The solver prints a model after sat: its answer waits for the whole output.
  bool keepsModel = false;
};

struct RunSettings {
  double timeoutSeconds = 10;
  ResourceLimits limits;
  // Wait for every solver, instead of stopping the others at the first sat or unsat.
  bool waitForAll = false;
};

// Runs the pipelines at once until the first sat or unsat (or, with waitForAll, until each
// has its outcome), the time limit or an interruption. When the pipes cannot be watched, every
// solver still running ends in error. Every process is stopped and reaped on return. Returns false
// when interrupted (watch.interruption() says by what).
// models, when given, receives per planned run what a run that keeps its model kept.
bool runSolvers(const std::vector<PlannedRun> &runs, const RunSettings &settings,
                SignalWatch &watch, std::vector<SolverReport> &reports,
                std::vector<KeptModel> *models = nullptr);

} // namespace Solve

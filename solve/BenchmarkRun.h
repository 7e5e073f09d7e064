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

// A solver ready to run on a benchmark: its name and its pipeline.
struct PlannedRun {
  std::string solver;
  std::vector<StageCommand> stages;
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
bool runSolvers(const std::vector<PlannedRun> &runs, const RunSettings &settings,
                SignalWatch &watch, std::vector<SolverReport> &reports);

} // namespace Solve

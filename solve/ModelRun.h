#pragma once

#include "solve/BenchmarkRun.h"
#include "solve/ModelReport.h"
#include "solve/SignalWatch.h"

#include <optional>
#include <string>
#include <vector>

namespace Solve {

// Models come from cvc5 on the cvc5 target's script: its model is read back into the
// benchmark's names and values (cvc5model/), printed in the input language and checked
// against the benchmark.

// The target whose solvers give models.
inline constexpr const char *kModelTarget = "cvc5";

// Makes the pipeline of a solver of the cvc5 target print the model after sat.
void printModelAfterSat(std::vector<StageCommand> &stages);

// The model of a benchmark answered sat: kept by a run that keeps its model and answered sat
// (runs, reports and models are parallel), else asked of `ask` (a solver of the model's
// target, or none) in the time left.
ModelReport modelOfAnswer(const std::string &file, const std::vector<PlannedRun> &runs,
                          const std::vector<SolverReport> &reports,
                          const std::vector<KeptModel> &models,
                          const std::optional<PlannedRun> &ask, const RunSettings &left,
                          SignalWatch &watch);

// Runs such a pipeline alone for at most `seconds`, for a benchmark that another solver
// answered. False, with the reason, when it gives no sat answer with a whole model.
bool askForModel(const PlannedRun &run, const RunSettings &settings, SignalWatch &watch,
                 KeptModel &kept, std::string &reason);

// The report on the model kept from a sat answer of the benchmark file.
ModelReport reportModel(const std::string &file, const KeptModel &kept);

// The report when there is no model to read.
ModelReport noModel(const std::string &reason);

} // namespace Solve

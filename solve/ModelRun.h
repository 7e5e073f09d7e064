#pragma once

#include "solve/BenchmarkRun.h"
#include "solve/ModelReport.h"
#include "solve/SignalWatch.h"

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

// Runs such a pipeline alone for at most `seconds`, for a benchmark that another solver
// answered. False, with the reason, when it gives no sat answer with a whole model.
bool askForModel(const PlannedRun &run, const RunSettings &settings, SignalWatch &watch,
                 KeptModel &kept, std::string &reason);

// The report on the model kept from a sat answer of the benchmark file.
ModelReport reportModel(const std::string &file, const KeptModel &kept);

// The report when there is no model to read.
ModelReport noModel(const std::string &reason);

} // namespace Solve

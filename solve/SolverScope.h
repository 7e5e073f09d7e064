#pragma once

#include "solve/BenchmarkRun.h"
#include "solve/BoundedQuantifierProbe.h"
#include "solve/SolverTable.h"

#include <string>
#include <vector>

namespace Solve {

// Whether a solver of the scope runs on a benchmark whose cvc5 script has the quantifiers
// given. Where there is no script to tell, it runs, and its own pipeline reports why.
bool runsOn(Scope scope, ScriptQuantifiers quantifiers);

// The benchmarks a scope takes, for the note of a benchmark it leaves out: "only where ...".
std::string scopeText(Scope scope);

// Reads the errors of the solvers whose table says so as unknown, with a note; an error of a
// stage before the solver (a translation that fails) stays an error.
void readErrorsAsUnknown(const std::vector<Solver> &solvers, std::vector<SolverReport> &reports);

} // namespace Solve

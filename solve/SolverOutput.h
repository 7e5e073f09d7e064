#pragma once

#include "solve/Answer.h"

#include <string>
#include <string_view>

namespace Solve {

// What a solver's output says so far. Running while it says nothing yet.
struct Verdict {
  Outcome outcome = Outcome::Running;
  std::string note;
};

// Reads a solver's standard output: the first line that is sat, unsat or unknown is its
// answer, unless an error line comes before it (a script with a rejected command proves
// nothing). Other lines are passed over. Only complete lines count until the solver has
// ended (ended: the text is all there is).
Verdict verdictOfOutput(std::string_view output, bool ended);

// Reads a solver's standard error for the one answer that a solver may give there: a solver
// that checks the script's stated status stops with "Expected result X but got Y", and Y is
// its answer.
Verdict verdictOfDiagnostics(std::string_view diagnostics);

// Whether the text reports that the process ran out of memory.
bool reportsOutOfMemory(std::string_view text);

// The line of a failed program's messages that says most: the first that starts with
// "error" (in any case), else the last that is not empty; at most a few hundred characters.
std::string errorLineOf(std::string_view messages);

} // namespace Solve

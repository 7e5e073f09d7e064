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

// Whether a program's messages say that it could not write its output because the reader had
// gone (EPIPE): the program after it in the pipeline ended first, and is the cause.
bool reportsLostReader(std::string_view messages);

// Whether the text reports that the process ran out of memory.
bool reportsOutOfMemory(std::string_view text);

// The message of a failed program, as lines separated by line ends: from the first line that
// starts with "error" (in any case) to the end, or every line when none does. Lines are trimmed
// and cut at a few hundred characters; empty lines and the translator's banner are left out. A
// long message keeps its first lines (its last ones when no line starts with "error") and says
// how many it left out. Empty for a program that wrote nothing.
std::string messageOf(std::string_view messages);

} // namespace Solve

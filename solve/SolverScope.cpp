#include "solve/SolverScope.h"

namespace Solve {

bool runsOn(Scope scope, ScriptQuantifiers quantifiers) {
  if (quantifiers == ScriptQuantifiers::NoScript)
    return true;
  switch (scope) {
  case Scope::Every:
    return true;
  case Scope::BoundedQuantifiers:
    return quantifiers == ScriptQuantifiers::Bounded;
  case Scope::Quantifiers:
    return quantifiers != ScriptQuantifiers::None;
  case Scope::UnboundedQuantifiers:
    return quantifiers == ScriptQuantifiers::NotBounded;
  }
  return true;
}

std::string scopeText(Scope scope) {
  switch (scope) {
  case Scope::Every:
    break;
  case Scope::BoundedQuantifiers:
    return "only where the cvc5 script's only quantifiers are bounded";
  case Scope::Quantifiers:
    return "only where the cvc5 script has quantifiers";
  case Scope::UnboundedQuantifiers:
    return "only where the cvc5 script has quantifiers that are not all bounded";
  }
  return "everywhere";
}

void readErrorsAsUnknown(const std::vector<Solver> &solvers, std::vector<SolverReport> &reports) {
  for (SolverReport &report : reports) {
    if (report.outcome != Outcome::Error)
      continue;
    bool errorIsUnknown = false;
    for (const Solver &solver : solvers)
      errorIsUnknown |= solver.name == report.solver && solver.errorIsUnknown;
    // The note of the solver's own failure (an error it reports, its exit status, a crash)
    // begins with its stage's name, which is the solver's; a stage before it names itself.
    if (!errorIsUnknown || (!report.note.starts_with(report.solver + ":") &&
                            !report.note.starts_with(report.solver + " ended by ")))
      continue;
    report.outcome = Outcome::Unknown;
    report.note += " (read as unknown)";
  }
}

} // namespace Solve

#include "solve/Judgement.h"

#include <algorithm>

namespace Solve {

namespace {

// The earliest report with the given outcome, or null.
const SolverReport *firstWith(const std::vector<SolverReport> &reports, Outcome outcome) {
  const SolverReport *first = nullptr;
  for (const SolverReport &report : reports)
    if (report.outcome == outcome && (!first || report.arrival < first->arrival))
      first = &report;
  return first;
}

const SolverReport *firstDefinitive(const std::vector<SolverReport> &reports) {
  const SolverReport *sat = firstWith(reports, Outcome::Sat);
  const SolverReport *unsat = firstWith(reports, Outcome::Unsat);
  if (!sat || !unsat)
    return sat ? sat : unsat;
  return sat->arrival <= unsat->arrival ? sat : unsat;
}

std::string conflictNote(const std::vector<SolverReport> &reports) {
  std::string note = "SOUNDNESS PROBLEM: solvers disagree:";
  for (const SolverReport &report : reports)
    if (isDefinitive(report.outcome))
      note += " " + report.solver + " says " + std::string(outcomeName(report.outcome)) + ",";
  note.pop_back();
  return note;
}

double lastSeconds(const std::vector<SolverReport> &reports) {
  double last = 0;
  for (const SolverReport &report : reports)
    last = std::max(last, report.seconds);
  return last;
}

} // namespace

BenchmarkResult judge(const std::string &file, std::vector<SolverReport> reports) {
  BenchmarkResult result;
  result.file = file;
  result.reports = std::move(reports);
  const std::vector<SolverReport> &all = result.reports;

  if (const SolverReport *first = firstDefinitive(all)) {
    result.solver = first->solver;
    result.seconds = first->seconds;
    if (firstWith(all, Outcome::Sat) && firstWith(all, Outcome::Unsat)) {
      result.answer = Answer::Conflict;
      result.note = conflictNote(all);
    } else {
      result.answer = first->outcome == Outcome::Sat ? Answer::Sat : Answer::Unsat;
      result.note = first->note;
    }
    return result;
  }

  result.seconds = lastSeconds(all);
  if (const SolverReport *failed = firstWith(all, Outcome::Error)) {
    result.answer = Answer::Error;
    result.solver = failed->solver;
    result.note = failed->note;
  } else if (firstWith(all, Outcome::Timeout)) {
    result.answer = Answer::Timeout;
  } else {
    result.answer = Answer::Unknown;
    if (const SolverReport *unknown = firstWith(all, Outcome::Unknown)) {
      result.solver = unknown->solver;
      result.note = unknown->note;
    }
  }
  return result;
}

} // namespace Solve

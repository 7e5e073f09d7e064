#include "solve/SolverRun.h"

#include "solve/SolverOutput.h"

#include <csignal>
#include <cstring>

namespace Solve {

namespace {

const int kNoInput = -1;

std::string signalText(int signal) {
  const char *description = ::strsignal(signal);
  return "signal " + std::to_string(signal) +
         (description ? std::string(" (") + description + ")" : "");
}

} // namespace

SolverRun::SolverRun(std::string solverName, const std::vector<StageCommand> &stages,
                     const ResourceLimits &limits)
    : solver(std::move(solverName)) {
  for (const StageCommand &stage : stages)
    stageNames.push_back(stage.name);
  group = std::make_unique<ProcessGroup>(stages, kNoInput, limits);
}

void SolverRun::watch(std::vector<pollfd> &fds, std::vector<PipeReader *> &readers) {
  if (!running())
    return;
  auto add = [&](PipeReader &reader) {
    if (!reader.isOpen())
      return;
    fds.push_back({reader.fd(), POLLIN, 0});
    readers.push_back(&reader);
  };
  add(group->output);
  for (PipeReader &reader : group->errors)
    add(reader);
}

void SolverRun::update() {
  if (!running())
    return;
  group->checkEnds();
  std::size_t last = group->size() - 1;
  // What a stage that has ended wrote is all in its pipe by now.
  for (std::size_t i = 0; i < group->size(); ++i)
    if (group->end(i).ended)
      group->errors[i].drain();
  bool solverEnded = group->end(last).ended;
  if (solverEnded)
    group->output.drain();

  // A failed translation decides before anything the solver says: the solver has read no
  // input, or not all of it.
  for (std::size_t i = 0; i < last; ++i) {
    std::string failure = failureOf(i);
    if (!failure.empty())
      return decide(Outcome::Error, failure);
  }

  Verdict verdict = verdictOfOutput(group->output.text(), solverEnded);
  if (verdict.outcome == Outcome::Running)
    verdict = verdictOfDiagnostics(group->errors[last].text());
  if (verdict.outcome != Outcome::Running)
    return decide(verdict.outcome,
                  verdict.note.empty() ? std::string() : stageNames[last] + ": " + verdict.note);
  if (solverEnded)
    decideAtSolverEnd();
}

std::string SolverRun::failureOf(std::size_t stage) const {
  const StageEnd &end = group->end(stage);
  if (!end.ended)
    return std::string();
  // A stage that lost its reader is not the cause of anything.
  if (end.bySignal && end.code == SIGPIPE)
    return std::string();
  if (end.bySignal)
    return stageNames[stage] + " ended by " + signalText(end.code);
  if (end.code == 0)
    return std::string();
  std::string line = errorLineOf(group->errors[stage].text());
  if (line.empty())
    return stageNames[stage] + ": exit status " + std::to_string(end.code);
  // A program that names itself in its messages is not named twice.
  return line.starts_with(stageNames[stage] + ":") ? line : stageNames[stage] + ": " + line;
}

void SolverRun::decideAtSolverEnd() {
  std::size_t last = group->size() - 1;
  const StageEnd &end = group->end(last);
  const std::string &errors = group->errors[last].text();
  const std::string &output = group->output.text();
  bool failed = end.bySignal || end.code != 0;
  if (failed && (reportsOutOfMemory(errors) || reportsOutOfMemory(output)))
    return decide(Outcome::Unknown, stageNames[last] + ": out of memory");
  // Only a solver that works on several threads at once meets its CPU-time limit first.
  if (end.bySignal && end.code == SIGXCPU)
    return decide(Outcome::Timeout, stageNames[last] + ": CPU-time limit");
  if (end.bySignal)
    return decide(Outcome::Error, stageNames[last] + " ended by " + signalText(end.code));
  std::string line = errorLineOf(errors);
  if (line.empty())
    line = errorLineOf(output);
  std::string status = end.code == 0 ? "no answer" : "exit status " + std::to_string(end.code);
  decide(Outcome::Error, stageNames[last] + ": " + status + (line.empty() ? "" : ": " + line));
}

void SolverRun::end(Outcome imposed, const std::string &reason) {
  if (running())
    decide(imposed, reason);
}

void SolverRun::decide(Outcome decided, std::string reason) {
  outcome = decided;
  note = std::move(reason);
  group->stop();
}

} // namespace Solve

#include "solve/SolverRun.h"

#include "solve/MemoryExhaustion.h"

#include <csignal>
#include <cstring>
#include <mutex>

namespace Solve {

namespace {

const int kNoInput = -1;

std::string signalText(int signal) {
  // strsignal may keep its text in one buffer for every thread.
  static std::mutex strsignalLock;
  std::lock_guard<std::mutex> hold(strsignalLock);
  const char *description = ::strsignal(signal);
  return "signal " + std::to_string(signal) +
         (description ? std::string(" (") + description + ")" : "");
}

} // namespace

SolverRun::SolverRun(std::string solverName, const std::vector<StageCommand> &stages,
                     const ResourceLimits &limits)
    : solver(std::move(solverName)), solverProgram(stages.back().argv[0]),
      memoryLimitBytes(stages.back().limited ? limits.addressSpaceBytes : 0) {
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
  // What a stage that has ended wrote is all in its pipe by now.
  for (std::size_t i = 0; i < group->size(); ++i)
    if (group->end(i).ended)
      group->errors[i].drain();
  if (group->end(group->size() - 1).ended)
    group->output.drain();

  for (std::size_t i = 0; i < group->size(); ++i) {
    Verdict verdict = verdictOf(i);
    if (verdict.outcome != Outcome::Running)
      return decide(verdict.outcome, verdict.note);
    // A stage that still runs may yet fail, and its failure would be the cause.
    if (!group->end(i).ended)
      return;
  }
}

Verdict SolverRun::verdictOf(std::size_t stage) const {
  std::size_t last = group->size() - 1;
  if (stage < last) {
    std::string failure = failureOf(stage);
    return failure.empty() ? Verdict() : Verdict{Outcome::Error, failure};
  }
  bool solverEnded = group->end(last).ended;
  Verdict verdict = verdictOfOutput(group->output.text(), solverEnded);
  if (verdict.outcome == Outcome::Running)
    verdict = verdictOfDiagnostics(group->errors[last].text());
  if (verdict.outcome != Outcome::Running) {
    if (!verdict.note.empty())
      verdict.note = stageNames[last] + ": " + verdict.note;
    return verdict;
  }
  return solverEnded ? verdictAtSolverEnd() : verdict;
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
  const std::string &errors = group->errors[stage].text();
  if (end.code == 0 || reportsLostReader(errors))
    return std::string();
  std::string message = messageOf(errors);
  if (message.empty())
    return stageNames[stage] + ": exit status " + std::to_string(end.code);
  return namedMessage(stage, message);
}

std::string SolverRun::namedMessage(std::size_t stage, const std::string &message) const {
  // A program that names itself in its messages is not named twice.
  const std::string &name = stageNames[stage];
  return message.starts_with(name + ":") ? message : name + ": " + message;
}

Verdict SolverRun::verdictAtSolverEnd() const {
  std::size_t last = group->size() - 1;
  const std::string &name = stageNames[last];
  const StageEnd &end = group->end(last);
  std::string message = messageOf(group->errors[last].text());
  if (message.empty())
    message = messageOf(group->output.text());
  bool failed = end.bySignal || end.code != 0;
  if (failed &&
      (reportsOutOfMemory(group->errors[last].text()) || reportsOutOfMemory(group->output.text())))
    return {Outcome::Unknown, name + ": out of memory" + (message.empty() ? "" : "\n" + message)};
  std::string exhaustion = memoryExhaustion(end, solverProgram, memoryLimitBytes);
  if (!exhaustion.empty())
    return {Outcome::Unknown, name + ": out of memory\n" + name + " ended by " +
                                  signalText(end.code) + ": " + exhaustion};
  // Only a solver that works on several threads at once meets its CPU-time limit first.
  if (end.bySignal && end.code == SIGXCPU)
    return {Outcome::Timeout, name + ": CPU-time limit"};
  if (end.bySignal)
    return {Outcome::Error, name + " ended by " + signalText(end.code)};
  std::string status = end.code == 0 ? "no answer" : "exit status " + std::to_string(end.code);
  return {Outcome::Error, name + ": " + status + (message.empty() ? "" : ": " + message)};
}

void SolverRun::end(Outcome imposed, const std::string &reason) {
  if (!running())
    return;
  if (imposed == Outcome::Timeout) {
    for (std::size_t i = 0; i < group->size(); ++i) {
      Verdict verdict = verdictOf(i);
      if (verdict.outcome != Outcome::Running)
        return decide(verdict.outcome, verdict.note);
    }
  }
  decide(imposed, reason);
}

void SolverRun::decide(Outcome decided, std::string reason) {
  outcome = decided;
  note = std::move(reason);
  group->stop();
}

} // namespace Solve

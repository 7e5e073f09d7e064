#pragma once

#include "solve/Answer.h"
#include "solve/ProcessGroup.h"
#include "solve/SolverOutput.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <poll.h>

namespace Solve {

// One solver's pipeline on one benchmark, from its start to its outcome. The outcome is
// decided as soon as it is known, and the pipeline is then stopped at once.
//
// A stage knows something when it has failed or, for the solver, when it has answered or
// ended. The earliest stage that knows something decides, but only once every stage before
// it has ended: a stage that fails leaves the ones after it without input, and they may well
// be seen to fail first ("no input", "no answer"), while the cause is the stage before.
class SolverRun {
public:
  // Throws std::system_error when the pipeline cannot be started.
  // keepsModel: the solver prints a model after sat, and a sat answer is decided only once
  // the solver has ended, so that the whole model is read.
  SolverRun(std::string solver, const std::vector<StageCommand> &stages,
            const ResourceLimits &limits, bool keepsModel = false);

  const std::string solver;
  Outcome outcome = Outcome::Running;
  std::string note; // lines separated by line ends
  // With keepsModel, after sat: the solver's output, and whether it is all there.
  std::string modelOutput;
  bool modelComplete = false;

  bool running() const { return outcome == Outcome::Running; }

  // Adds the open pipes of a running pipeline; readers[i] belongs to fds[i].
  void watch(std::vector<pollfd> &fds, std::vector<PipeReader *> &readers);

  // Looks at what has arrived and which stages have ended, and decides the outcome when it can.
  void update();

  // Ends a running pipeline from outside (another solver answered, the time is up, the
  // solvers cannot be watched). At the time limit, a stage that knows something while a stage
  // before it still runs decides all the same: it is the best that is known.
  void end(Outcome imposed, const std::string &reason = std::string());

private:
  void decide(Outcome decided, std::string reason);
  // What the stage has to say, Running while it has nothing.
  Verdict verdictOf(std::size_t stage) const;
  // Why a stage that ended failed, or empty when it did not fail.
  std::string failureOf(std::size_t stage) const;
  Verdict verdictAtSolverEnd() const;
  // The message of a stage, its first line naming the stage.
  std::string namedMessage(std::size_t stage, const std::string &message) const;

  std::vector<std::string> stageNames;
  std::string solverProgram;
  std::uint64_t memoryLimitBytes;
  bool keepsModel;
  // Held by pointer: a started group never moves.
  std::unique_ptr<ProcessGroup> group;
};

} // namespace Solve

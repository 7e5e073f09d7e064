#pragma once

#include "solve/Answer.h"
#include "solve/ProcessGroup.h"

#include <memory>
#include <string>
#include <vector>

#include <poll.h>

namespace Solve {

// One solver's pipeline on one benchmark, from its start to its outcome. The outcome is
// decided as soon as it is known (an answer line, a failed stage, the solver's end), and the
// pipeline is then stopped at once.
class SolverRun {
public:
  // Throws std::system_error when the pipeline cannot be started.
  SolverRun(std::string solver, const std::vector<StageCommand> &stages,
            const ResourceLimits &limits);

  const std::string solver;
  Outcome outcome = Outcome::Running;
  std::string note;

  bool running() const { return outcome == Outcome::Running; }

  // Adds the open pipes of a running pipeline; readers[i] belongs to fds[i].
  void watch(std::vector<pollfd> &fds, std::vector<PipeReader *> &readers);

  // Looks at what has arrived and which stages have ended, and decides the outcome when it can.
  void update();

  // Ends a running pipeline from outside (another solver answered, the time is up).
  void end(Outcome imposed, const std::string &reason = std::string());

private:
  void decide(Outcome decided, std::string reason);
  // Why a stage that ended failed, or empty when it did not fail.
  std::string failureOf(std::size_t stage) const;
  void decideAtSolverEnd();

  std::vector<std::string> stageNames;
  // Held by pointer: a started group never moves.
  std::unique_ptr<ProcessGroup> group;
};

} // namespace Solve

#pragma once

#include "solve/PipeReader.h"

#include <cstdint>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Solve {

// One program of a pipeline. argv[0] is the path that is executed.
struct StageCommand {
  std::string name; // for messages: "tarnwick", "z3"
  std::vector<std::string> argv;
  bool limited = false; // whether the ResourceLimits apply to it
};

// Limits set in each limited child before it starts its program; 0 for none.
struct ResourceLimits {
  std::uint64_t addressSpaceBytes = 0;
  // The parent stops its children by the clock long before; this limit ends a child that
  // outlives a parent killed outright (SIGXCPU, then SIGKILL a few seconds later).
  std::uint64_t cpuSeconds = 0;
};

// How one stage ended, once it has.
struct StageEnd {
  bool ended = false;
  bool bySignal = false;
  int code = 0; // the exit status, or the signal's number
  // The most memory it held resident; 0 for the group's leader, whose usage is not collected.
  std::uint64_t peakResidentBytes = 0;
};

// A pipeline of processes (first | second | ...) in a process group of its own, so that one
// kill reaches every stage and whatever the stages started. The first stage reads `input`
// (-1: an empty input, never the terminal, which a group in the background may not read);
// the parent reads the last stage's standard output and each stage's standard error.
//
// The first stage leads the group. Its exit is observed without reaping it until the group is
// stopped, so that the group's number cannot pass to another process while it is still
// signalled. Destruction stops the group: no process outlives its pipeline.
class ProcessGroup {
public:
  // Throws std::system_error when a pipe or a process cannot be made; what was started by then
  // is stopped, and no descriptor is left open.
  ProcessGroup(const std::vector<StageCommand> &stages, int input, const ResourceLimits &limits);
  ProcessGroup(const ProcessGroup &) = delete;
  ProcessGroup &operator=(const ProcessGroup &) = delete;
  ~ProcessGroup() { stop(); }

  PipeReader output;
  std::vector<PipeReader> errors; // one per stage

  std::size_t size() const { return ends.size(); }
  const StageEnd &end(std::size_t stage) const { return ends[stage]; }
  bool allEnded() const;

  // Records the stages that have ended since the last look, without waiting. Returns true when
  // one has.
  bool checkEnds();

  // Kills the group and reaps every stage. Later calls do nothing.
  void stop();

private:
  void start(const std::vector<StageCommand> &stages, int input, const ResourceLimits &limits);

  pid_t group = -1;
  std::vector<pid_t> pids;
  std::vector<StageEnd> ends;
  std::vector<bool> reaped;
};

} // namespace Solve

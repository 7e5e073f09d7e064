#pragma once

namespace Solve {

// Turns the signals that matter while children run into bytes on a pipe, so that one poll
// waits for output, for ended children (SIGCHLD) and for a request to stop (SIGINT, SIGTERM,
// SIGHUP) together. SIGPIPE is ignored: a closed output is reported as a failed write.
// One watch at a time per process; it restores the previous handling when it goes.
class SignalWatch {
public:
  SignalWatch();
  SignalWatch(const SignalWatch &) = delete;
  SignalWatch &operator=(const SignalWatch &) = delete;
  ~SignalWatch();

  // Readable whenever a signal has come since the last clear().
  int fd() const;
  void clear();

  // The signal that asked this process to stop, or 0.
  int interruption() const;

  // Ends the process by the signal that interrupted it, as if it had not been caught, so that
  // a calling shell sees the interruption. Call once every child is stopped.
  [[noreturn]] void endByInterruption();
};

} // namespace Solve

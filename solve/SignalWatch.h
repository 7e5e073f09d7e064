#pragma once

namespace Solve {

// Turns the signals that matter while children run into bytes on a pipe, so that one poll
// waits for output, for ended children (SIGCHLD) and for a request to stop (SIGINT, SIGTERM,
// SIGHUP) together. SIGPIPE is ignored: a closed output is reported as a failed write.
//
// Several watches may live at once, one for each thread that waits: a signal reaches one
// thread only, and a byte on a shared pipe would wake one reader only, so every watch has a
// pipe of its own and each signal writes to all of them. The first watch installs the
// handling, the last one restores what was there before. Watches may be made and destroyed on
// any thread (at most kMostWatches at once).
class SignalWatch {
public:
  static constexpr int kMostWatches = 1040;

  // Throws std::system_error when there is no pipe for it (or kMostWatches are alive).
  SignalWatch();
  SignalWatch(const SignalWatch &) = delete;
  SignalWatch &operator=(const SignalWatch &) = delete;
  ~SignalWatch();

  // Readable whenever a signal has come since the last clear() of this watch.
  int fd() const { return wakeRead; }
  void clear();

  // The signal that asked this process to stop, or 0; the same for every watch.
  int interruption() const;

  // Ends the process by the signal that interrupted it, as if it had not been caught, so that
  // a calling shell sees the interruption. Call once every child is stopped, from the only
  // thread left.
  [[noreturn]] void endByInterruption();

private:
  int slot = -1;
  int wakeRead = -1;
  int wakeWrite = -1;
};

} // namespace Solve

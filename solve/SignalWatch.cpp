#include "solve/SignalWatch.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Solve {

namespace {

constexpr int kWatched[] = {SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGPIPE};

int wakeRead = -1;
int wakeWrite = -1;
volatile std::sig_atomic_t stopSignal = 0;
struct sigaction previous[sizeof kWatched / sizeof kWatched[0]];

extern "C" void onSignal(int signal) {
  int saved = errno;
  if (signal != SIGCHLD && stopSignal == 0)
    stopSignal = signal;
  char byte = 0;
  ssize_t ignored = ::write(wakeWrite, &byte, 1);
  (void)ignored;
  errno = saved;
}

} // namespace

SignalWatch::SignalWatch() {
  int ends[2];
  // No child inherits it; neither end waits, so that a handler never blocks on a full pipe.
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::system_error(errno, std::generic_category(), "pipe");
  wakeRead = ends[0];
  wakeWrite = ends[1];
  stopSignal = 0;
  for (std::size_t i = 0; i < sizeof kWatched / sizeof kWatched[0]; ++i) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    sigemptyset(&action.sa_mask);
    action.sa_handler = kWatched[i] == SIGPIPE ? SIG_IGN : onSignal;
    // Restarted, so that no write of the results fails on a late signal; poll() returns all
    // the same, and the byte on the pipe wakes the next one.
    action.sa_flags = SA_RESTART | (kWatched[i] == SIGCHLD ? SA_NOCLDSTOP : 0);
    ::sigaction(kWatched[i], &action, &previous[i]);
  }
}

SignalWatch::~SignalWatch() {
  for (std::size_t i = 0; i < sizeof kWatched / sizeof kWatched[0]; ++i)
    ::sigaction(kWatched[i], &previous[i], nullptr);
  ::close(wakeRead);
  ::close(wakeWrite);
  wakeRead = wakeWrite = -1;
}

int SignalWatch::fd() const {
  return wakeRead;
}

void SignalWatch::clear() {
  char buffer[64];
  while (::read(wakeRead, buffer, sizeof buffer) > 0) {
  }
}

int SignalWatch::interruption() const {
  return stopSignal;
}

void SignalWatch::endByInterruption() {
  int signal = stopSignal;
  struct sigaction standard;
  std::memset(&standard, 0, sizeof standard);
  standard.sa_handler = SIG_DFL;
  ::sigaction(signal, &standard, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  // Not reached for the signals watched; a safe end all the same.
  std::_Exit(128 + signal);
}

} // namespace Solve

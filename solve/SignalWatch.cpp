#include "solve/SignalWatch.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace Solve {

namespace {

constexpr int kWatched[] = {SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// The write end of each live watch's pipe, plus one: 0 marks a free slot. The handler reads
// them without a lock, which it may not take.
std::atomic<int> wakeWrites[SignalWatch::kMostWatches];
// Handlers between their first and last look at wakeWrites: a watch that goes closes its pipe
// only once none is, so that no handler writes to a number the pipe no longer holds.
std::atomic<int> handlersRunning{0};
std::atomic<int> stopSignal{0};

// Taken by the watches as they come and go, never by the handler.
std::mutex registry;
int liveWatches = 0;
struct sigaction previous[sizeof kWatched / sizeof kWatched[0]];

static_assert(std::atomic<int>::is_always_lock_free, "the handler needs lock-free atomics");

extern "C" void onSignal(int signal) {
  int saved = errno;
  int none = 0;
  if (signal != SIGCHLD)
    stopSignal.compare_exchange_strong(none, signal);
  handlersRunning.fetch_add(1);
  char byte = 0;
  for (const std::atomic<int> &slot : wakeWrites)
    if (int end = slot.load(); end != 0) {
      ssize_t ignored = ::write(end - 1, &byte, 1);
      (void)ignored;
    }
  handlersRunning.fetch_sub(1);
  errno = saved;
}

void install() {
  stopSignal.store(0);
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

void restore() {
  for (std::size_t i = 0; i < sizeof kWatched / sizeof kWatched[0]; ++i)
    ::sigaction(kWatched[i], &previous[i], nullptr);
}

} // namespace

SignalWatch::SignalWatch() {
  std::lock_guard<std::mutex> hold(registry);
  int free = 0;
  while (free < kMostWatches && wakeWrites[free].load() != 0)
    ++free;
  if (free == kMostWatches)
    throw std::system_error(EMFILE, std::generic_category(), "signal watch");
  int ends[2];
  // No child inherits it; neither end waits, so that a handler never blocks on a full pipe.
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::system_error(errno, std::generic_category(), "pipe");
  wakeRead = ends[0];
  wakeWrite = ends[1];
  slot = free;
  wakeWrites[slot].store(wakeWrite + 1);
  if (liveWatches++ == 0)
    install();
}

SignalWatch::~SignalWatch() {
  std::lock_guard<std::mutex> hold(registry);
  wakeWrites[slot].store(0);
  // A handler that began before the store may still hold the old number; it ends soon.
  while (handlersRunning.load() != 0)
    std::this_thread::yield();
  ::close(wakeRead);
  ::close(wakeWrite);
  if (--liveWatches == 0)
    restore();
}

void SignalWatch::clear() {
  char buffer[64];
  while (::read(wakeRead, buffer, sizeof buffer) > 0) {
  }
}

int SignalWatch::interruption() const {
  return stopSignal.load();
}

void SignalWatch::endByInterruption() {
  int signal = stopSignal.load();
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

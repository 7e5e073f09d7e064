#include "solve/NativeTargetProbe.h"

#include "solve/ProcessGroup.h"

#include <cerrno>
#include <chrono>
#include <system_error>

#include <poll.h>
#include <unistd.h>

namespace Solve {

namespace {

constexpr char kProbe[] = "(benchmark probe :logic FiniteSetWithCard :formula true)\n";
constexpr auto kLongestWait = std::chrono::seconds(10);

// A pipe whose read end holds the probe: it is far shorter than a pipe holds, so the write
// never waits for a reader.
int probeInput() {
  int ends[2];
  if (::pipe(ends) != 0)
    return -1;
  ssize_t written = ::write(ends[1], kProbe, sizeof kProbe - 1);
  ::close(ends[1]);
  if (written != static_cast<ssize_t>(sizeof kProbe - 1)) {
    ::close(ends[0]);
    return -1;
  }
  return ends[0];
}

} // namespace

bool translatorHasNativeTarget(const std::string &tarnwickPath, SignalWatch &watch) {
  int input = probeInput();
  if (input < 0)
    return false;
  bool accepted = false;
  try {
    ProcessGroup translator({{"tarnwick", {tarnwickPath, "--target", "cvc5"}, false}}, input,
                            ResourceLimits());
    ::close(input);
    input = -1;
    auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!translator.allEnded() && watch.interruption() == 0 &&
           std::chrono::steady_clock::now() < deadline) {
      pollfd fds[] = {{watch.fd(), POLLIN, 0},
                      {translator.output.fd(), POLLIN, 0},
                      {translator.errors[0].fd(), POLLIN, 0}};
      // A closed pipe (fd -1) is passed over by poll.
      if (::poll(fds, 3, 100) < 0 && errno != EINTR)
        break;
      watch.clear();
      translator.output.drain();
      translator.errors[0].drain();
      translator.checkEnds();
    }
    const StageEnd &end = translator.end(0);
    accepted = end.ended && !end.bySignal && end.code == 0 && !translator.output.text().empty();
  } catch (const std::system_error &) {
    accepted = false;
  }
  if (input >= 0)
    ::close(input);
  return accepted;
}

} // namespace Solve

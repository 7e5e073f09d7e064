#include "solve/TranslatorAlone.h"

#include <cerrno>

#include <poll.h>

namespace Solve {

bool awaitTranslator(ProcessGroup &translator, std::chrono::steady_clock::time_point deadline,
                     SignalWatch &watch) {
  while ((!translator.allEnded() || translator.output.isOpen()) && watch.interruption() == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    pollfd fds[] = {{watch.fd(), POLLIN, 0},
                    {translator.output.fd(), POLLIN, 0},
                    {translator.errors[0].fd(), POLLIN, 0}};
    // A closed pipe (fd -1) is passed over by poll.
    if (::poll(fds, 3, 100) < 0 && errno != EINTR)
      return false;
    watch.clear();
    translator.output.drain();
    translator.errors[0].drain();
    translator.checkEnds();
  }
  return true;
}

} // namespace Solve

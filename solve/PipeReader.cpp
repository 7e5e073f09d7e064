#include "solve/PipeReader.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <unistd.h>

namespace Solve {

PipeReader::PipeReader(PipeReader &&other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), kept(std::move(other.kept)) {}

PipeReader &PipeReader::operator=(PipeReader &&other) noexcept {
  if (this != &other) {
    close();
    descriptor = std::exchange(other.descriptor, -1);
    kept = std::move(other.kept);
  }
  return *this;
}

void PipeReader::drain() {
  char buffer[8192];
  while (descriptor >= 0) {
    ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got > 0) {
      std::size_t room = kKeptBytes - std::min(kKeptBytes, kept.size());
      kept.append(buffer, std::min(room, static_cast<std::size_t>(got)));
      continue;
    }
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
      return;
    // End of the data, or a read error that no retry mends.
    close();
  }
}

void PipeReader::close() {
  if (descriptor >= 0)
    ::close(descriptor);
  descriptor = -1;
}

} // namespace Solve

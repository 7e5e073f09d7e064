#include "solve/PipeReader.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <unistd.h>

namespace Solve {

PipeReader::PipeReader(PipeReader &&other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), keptBytes(other.keptBytes),
      kept(std::move(other.kept)), cut(other.cut) {}

PipeReader &PipeReader::operator=(PipeReader &&other) noexcept {
  if (this != &other) {
    close();
    descriptor = std::exchange(other.descriptor, -1);
    keptBytes = other.keptBytes;
    kept = std::move(other.kept);
    cut = other.cut;
  }
  return *this;
}

void PipeReader::drain() {
  char buffer[8192];
  while (descriptor >= 0) {
    ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got > 0) {
      std::size_t room = keptBytes - std::min(keptBytes, kept.size());
      kept.append(buffer, std::min(room, static_cast<std::size_t>(got)));
      cut = cut || static_cast<std::size_t>(got) > room;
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

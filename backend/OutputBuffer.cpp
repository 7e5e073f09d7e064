#include "backend/OutputBuffer.h"

#include "backend/IOException.h"

#include <cerrno>
#include <csignal>
#include <cstring>

namespace SMTBackend {

void OutputBuffer::writeTo(std::FILE *target) const {
  // A reader that has gone away must show up as a write error (EPIPE), not
  // end the process by a signal with nothing reported.
  std::signal(SIGPIPE, SIG_IGN);
  errno = 0;
  const bool written = std::fwrite(data.data(), 1, data.size(), target) == data.size();
  const bool flushed = std::fflush(target) == 0;
  if (written && flushed && !std::ferror(target))
    return;
  const int error = errno;
  throw IOException(std::string("Could not write the output benchmark") +
                    (error ? std::string(": ") + std::strerror(error) : std::string()));
}

} // namespace SMTBackend

#include "solve/Descriptor.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>

namespace Solve {

Pipe makePipe() {
  int ends[2];
  // Close-on-exec from the start: no fork in between finds the ends without the flag.
  if (::pipe2(ends, O_CLOEXEC) != 0)
    throw std::system_error(errno, std::generic_category(), "pipe");
  return {Descriptor(ends[0]), Descriptor(ends[1])};
}

} // namespace Solve

#pragma once

#include <utility>

#include <unistd.h>

namespace Solve {

// An open file descriptor that is closed when it goes, so that no path out of a function,
// a thrown error included, leaves one open.
class Descriptor {
public:
  explicit Descriptor(int fd = -1) : descriptor(fd) {}
  Descriptor(Descriptor &&other) noexcept : descriptor(other.release()) {}
  Descriptor &operator=(Descriptor &&other) noexcept {
    if (this != &other)
      reset(other.release());
    return *this;
  }
  Descriptor(const Descriptor &) = delete;
  Descriptor &operator=(const Descriptor &) = delete;
  ~Descriptor() { reset(); }

  int get() const { return descriptor; }
  bool isOpen() const { return descriptor >= 0; }

  // Hands the descriptor over to the caller, who closes it.
  int release() { return std::exchange(descriptor, -1); }

  void reset(int replacement = -1) {
    if (descriptor >= 0)
      ::close(descriptor);
    descriptor = replacement;
  }

private:
  int descriptor;
};

// Both ends of a new pipe, each closed on exec so that no child holds a pipe of another
// pipeline open; the dup2 onto a child's standard streams clears that flag where it is wanted.
// Throws std::system_error when no pipe can be made.
struct Pipe {
  Descriptor read;
  Descriptor write;
};
Pipe makePipe();

} // namespace Solve

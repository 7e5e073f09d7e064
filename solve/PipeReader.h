#pragma once

#include <cstddef>
#include <string>

namespace Solve {

// The read end of a pipe from a child process, read without blocking so that one slow or
// silent child never holds up the others. Keeps the first 64 KiB of what arrives and reads
// the rest away, so that a talkative child never blocks on a full pipe.
class PipeReader {
public:
  explicit PipeReader(int fd = -1) : descriptor(fd) {}
  PipeReader(PipeReader &&other) noexcept;
  PipeReader &operator=(PipeReader &&other) noexcept;
  PipeReader(const PipeReader &) = delete;
  PipeReader &operator=(const PipeReader &) = delete;
  ~PipeReader() { close(); }

  int fd() const { return descriptor; }
  bool isOpen() const { return descriptor >= 0; }
  const std::string &text() const { return kept; }
  // Whether more arrived than is kept.
  bool wasCut() const { return cut; }

  // Keeps the first `bytes` of what arrives from now on instead of 64 KiB: for an output
  // that is read as a whole, such as a model.
  void keepUpTo(std::size_t bytes) { keptBytes = bytes; }

  // Reads all that is there now; at the end of the data, closes the pipe.
  void drain();
  void close();

private:
  static constexpr std::size_t kKeptBytes = 64 * 1024;
  int descriptor;
  std::size_t keptBytes = kKeptBytes;
  std::string kept;
  bool cut = false;
};

} // namespace Solve
